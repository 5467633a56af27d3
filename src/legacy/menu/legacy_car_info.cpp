/*
 * Writes one car's record onto each name plate it is given and passes over the widgets that a
 * plate lacks.
 */
#include "legacy/menu/legacy_car_info.h"

namespace qv {

void fillHeaders(const CarRecord& model, std::span<const CardClass_Input> classes,
                 std::initializer_list<CarHeader*> headers) {
    // Checked once, as all the plates show the same model: with three classes, ids 0 to 2 pass,
    // while -1 or 3 skips both class widgets.
    const bool hasClass = model.CarClass_ID >= 0 && model.CarClass_ID < std::ssize(classes);
    for (CarHeader* header : headers) {
        if (header->logo) header->logo->setSprite(model.CarLogo);
        if (header->company) header->company->setText(model.CarCompanyName);
        if (header->name) header->name->setText(model.CarName);
        if (!hasClass) continue;
        if (header->classIcon) header->classIcon->setSprite(classes[model.CarClass_ID]._CassIcon);
        if (header->className) header->className->setText(classes[model.CarClass_ID]._ClassName);
    }
}

}  // namespace qv
