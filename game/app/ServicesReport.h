#pragma once
// ServicesReport: the services' part of the run report — the remote values
// in force and where they came from, the ad network's state and the
// consent answer.
#include <nlohmann/json.hpp>

nlohmann::json ServicesReport();
