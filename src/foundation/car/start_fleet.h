// Runs the Fleet service for as long as the world lasts, with fuel and damage switched by the saved keys.
#pragma once

namespace qv {

/// Does nothing when it is running already. The boot calls it, and so does every car's template.
void startFleet();

}  // namespace qv
