// Joins a car's simulation, model, sounds and database record into one template.
#pragma once

#include "art/cars/car_model.h"
#include "foundation/car/car_record.h"

namespace qv {

Template carTemplate(const std::shared_ptr<const CarRecord>& record, const VehicleTuning& tuning,
                     CarModelOptions options);

}  // namespace qv
