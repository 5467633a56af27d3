/*
 * Gives each Tracked object a slot in a shared table of generations, against which a Ref checks
 * its own.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

namespace qv {

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        slot_ = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(0);
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
}

Tracked::~Tracked() {
    // Raising the generation before the slot is reused keeps old Refs from matching its next
    // holder.
    expireRefs();
    freeSlots_.push_back(slot_);
}

void Tracked::failEmptyRef(const std::type_info& type) {
    throw std::logic_error(std::string("Use of an empty Ref: ") + type.name());
}

}  // namespace qv
