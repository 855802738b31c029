#include "engine/nav/nav_types.h"

#include "engine/core/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_source.h"

namespace bd::nav {

void describeNavTypes(TypeRegistry& types) {
  describe<NavAgent>(types, "NavAgent")
      .field("speed", &NavAgent::speed)
      .field("isStopped", &NavAgent::isStopped)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("destination", &NavAgent::destination)
      .field("avoidancePriority", &NavAgent::avoidancePriority)
      .computed("remainingDistance", FieldKind::Plain,
                [](NavAgent& agent) { return agent.remainingDistance(); });
  describe<NavMeshSource>(types, "NavMeshSource")
      .field("size", &NavMeshSource::size)
      .field("centre", &NavMeshSource::centre);
}

}  // namespace bd::nav
