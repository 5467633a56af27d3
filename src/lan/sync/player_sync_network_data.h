// What every machine of a room shares of one player's car.
#pragma once

#include "engine/net/net_members.h"

namespace qv {

class PlayerSync_NetworkData : public NetObject {};

}  // namespace qv
