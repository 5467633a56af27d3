/*
 * Turns the data files into one finished record for each car. loadCar reads the identity first,
 * then adds the tuning figures, the factory look and the priced parts, and last makes two
 * templates from a copy of the record. The order counts, because later steps use the car's id and
 * add to lists that earlier steps began. Entries that no step has read are refused at the end of
 * reading. The first call of carCatalogue does all of this, and later calls return the same list.
 */
#include "scenes/cars/car_catalogue.h"

#include "art/cars/car_parts.h"
#include "art/cars/car_shape.h"
#include "art/cars/static_car.h"
#include "art/sound/sound_bank.h"
#include "scenes/cars/car_template.h"

namespace qv {
namespace {

constexpr int highestPrice = 100'000'000;

/// The prices of parts.toml, as one car's `partPrices` scales them.
struct PartPrices {
    Data table;
    float scale;

    int scaled(const Data& price) const {
        constexpr int roundTo = 50;
        // Scales, then rounds to the nearest 50: 1230 at a scale of 1.1 is 1353, which becomes
        // 1350. Halves go up, so 25 becomes 50, while 20 becomes 0. The largest price at the
        // largest scale, 100,000 times 100, still fits an int.
        return static_cast<int>(std::lround(price.integer(0, 100'000) * scale / roundTo)) * roundTo;
    }
    int of(std::string_view job) const { return scaled(table[job]); }
    std::vector<int> ofEach(std::string_view kind, int count) const {
        std::vector<int> prices;
        // The least and the greatest number allowed are the same, so the list has to hold one
        // price for each part.
        for (const Data& price : table[kind].items(count, count)) prices.push_back(scaled(price));
        return prices;
    }
};

std::vector<CustomLight_Input> lightsAt(const std::vector<int>& prices, TexturePtr (*iconOf)(int)) {
    std::vector<CustomLight_Input> lights;
    lights.reserve(prices.size());
    // Price and icon are matched by position. Light_Object stays unset here, as the lamp nodes
    // exist only once a car is built.
    for (int i = 0; i < std::ssize(prices); ++i) lights.push_back({.Price = prices[i], .Icon = iconOf(i)});
    return lights;
}

void addParts(CarRecord& car, const PartPrices& prices) {
    car.PaintPrice = prices.of("paint");
    car.RimPaintPrice = prices.of("rimPaint");
    car.WindowPaintPrice = prices.of("windowTint");
    car.SuspensionPrice = prices.of("suspension");
    car.CamberPrice = prices.of("camber");

    car.Rims_Price = prices.ofEach("rims", rimCount);
    // The icons go in by the same index as the prices above, so both lists must keep the order of
    // the rims.
    for (int rim = 0; rim < rimCount; ++rim) car.RimsIcon.emplace_back(rimIcon(car.Car_ID, rim));
    car.SpoilerSPrice = prices.ofEach("spoilers", spoilerCount);
    for (int wing = 0; wing < spoilerCount; ++wing) car.Spoilers_Icon.emplace_back(spoilerIcon(car.Car_ID, wing));
    car.HornSPrice = prices.ofEach("horns", hornSoundCount);
    for (int horn = 0; horn < hornSoundCount; ++horn) car.Horn_Input.push_back(soundClip(hornSoundName(horn)));

    for (int price : prices.ofEach("plates", std::ssize(plateStyles()))) {
        // The size before the push is the index of the plate in hand: the first price finds 0
        // entries and takes style 0, the second takes style 1. This needs the list to be empty at
        // the start.
        const PlateStyle& style = plateStyles()[car.ListOfPlate_Sprite.size()];
        car.ListOfPlate_Sprite.push_back({style.texture, style.textColor, price});
    }
    car.FrontCustom_Lights = lightsAt(prices.ofEach("frontLights", frontLightColors.size()), frontLightIcon);
    car.RearCustom_Lights = lightsAt(prices.ofEach("rearLights", rearLightColors.size()), rearLightIcon);
    // Has to follow the last read of the table, or a price that is used further on would count as
    // unread.
    prices.table.refuseUnread();
}

void addFactoryLook(CarRecord& car) {
    const FactoryLook& look = carShape(car.Car_ID).factory;
    // The factory paint goes to the front, and the other paints move up by one. With at most seven
    // others, a car has up to eight.
    car.ListOfShopPaints.insert(car.ListOfShopPaints.begin(), look.paint);
    car.Car_ShopMaterial = materials::paint(look.paint, look.reflection);
    car.CarRim_ShopMaterial = materials::paint(look.rimPaint, look.rimReflection);
    car.CarWindow_ShopMaterial = materials::glass(look.windowTint);
    car.CarIcon = carPicture(car.Car_ID);
}

void addStats(CarRecord& car, const VehicleTuning& tuning) {
    car.CarClass_ID = tuning.carClass;
    car._baseEngineTorque = tuning.torque;
    car._baseMaxSpeed = tuning.topSpeed;
    car._baseBrakeTorque = tuning.brakeTorque;
    car._baseMass = tuning.mass;
    car._baseSteerHelp = tuning.linearSteerHelp;
    car.drive = tuning.drive;
}

CarRecord loadCar(const std::string& id, bool isFirst) {
    const Data file = Data::load("cars/" + id + ".toml");
    const VehicleTuning tuning = VehicleTuning::load(id);
    CarRecord car = readCarIdentity(file, isFirst);
    // Set before the calls below, which look up the shape, the picture and the part icons by this
    // id.
    car.Car_ID = id;
    addStats(car, tuning);
    addFactoryLook(car);
    // A car without partPrices gets a scale of 1, which leaves the listed prices as they are apart
    // from the rounding.
    addParts(car, {Data::load("cars/parts.toml"), file["shop"]["partPrices"].number(0.1f, 100, 1)});
    file["shop"].refuseUnread();

    // Both templates share this copy. It is taken after all the data is in, since later changes to
    // car do not reach it, and before the templates are set, so the record does not own the
    // templates that hold it.
    const auto record = std::make_shared<const CarRecord>(car);
    car.prefab = carTemplate(record, tuning, {});
    car.closeUpPrefab = carTemplate(record, tuning, {.closeUp = true});
    return car;
}

}  // namespace

CarRecord readCarIdentity(const Data& carFile, bool isFirst) {
    const Data shop = carFile["shop"];
    const Data maker = Data::load("cars/makers.toml")[shop["maker"].text()];
    // Checked before the maker's fields are read, so the error points at the name in the car's own
    // file.
    if (!maker.exists()) shop["maker"].fail("is not in makers.toml");
    // Only the name, logo, maker and price must be given. A car left without the other entries can
    // be test driven, is shown, is not new and belongs to no bundle. The file says hidden where
    // the record says shown, hence the negation.
    CarRecord car{.CarCompanyName = maker["name"].text(),
                  .CarName = shop["name"].text(),
                  .CarLogo = Sprite::svg(maker["logo"].text()),
                  .CarPrice = shop["price"].integer(1, highestPrice),
                  .CanFreeDrive = shop["testDrive"].boolean(true),
                  .ShowOnShop = !shop["hidden"].boolean(false),
                  .IsNewCar = shop["new"].boolean(false),
                  .Bundle_ShopItem = shop["bundle"].exists(),
                  .Bundle_ShopItemID = shop["bundle"].text("")};
    if (isFirst && !car.ShowOnShop) shop["hidden"].fail("is not for the first car, on which the shop opens");
    for (const Data& paint : shop["otherPaints"].items(0, 7)) car.ListOfShopPaints.push_back(paint.color());
    return car;
}

const std::vector<CarRecord>& carCatalogue() {
    static const std::vector<CarRecord> catalogue = [] {
        std::vector<CarRecord> cars;
        // The list is still empty while the first id is loaded, and that is what marks the first
        // car. If a load throws, the static stays unset and the next call starts over.
        for (const std::string& id : loadCarIds()) cars.push_back(loadCar(id, cars.empty()));
        return cars;
    }();
    return catalogue;
}

}  // namespace qv
