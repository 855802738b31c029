# The page test: the browser build played in headless Chromium as a phone (tests/web/). It is
# registered when scripts/build-web.sh has made the site, and skips (77) without chromium or
# puppeteer-core.
set(BLOCKDRIVE_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build-web/site" CACHE PATH
    "The browser build the page test plays")
find_program(NODE_EXECUTABLE node)
if(NODE_EXECUTABLE AND EXISTS "${BLOCKDRIVE_WEB_SITE_DIR}/index.html")
  add_test(NAME web_phone
    COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/phone_test.js
            ${BLOCKDRIVE_WEB_SITE_DIR})
  set_tests_properties(web_phone PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
endif()
