#include "sandbox/sample/pharmacy.h"

namespace sandbox::sample {
namespace {

struct Row
{
    const char *id;
    const char *english;
    const char *arabic;
    double price;
    double stock;
    // These two make it a medicine.
    const char *ingredient = nullptr;
    const char *form = nullptr;
};

constexpr Row rows[] = {
    {paracetamol, "Paracetamol 500 mg, 24 tablets", "باراسيتامول 500 ملغ، 24 قرصاً", 11.5, 500, "Paracetamol", "Tablet"},
    {ibuprofen, "Ibuprofen 400 mg, 30 tablets", "إيبوبروفين 400 ملغ، 30 قرصاً", 23, 200, "Ibuprofen", "Tablet"},
    {amoxicillin, "Amoxicillin 500 mg, 20 capsules", "أموكسيسيلين 500 ملغ، 20 كبسولة", 34.5, 0, "Amoxicillin",
     "Capsule"},
    {codeine, "Codeine linctus 100 ml", "شراب كودايين 100 مل", 46, 30, "Codeine", "Syrup"},
    {metformin, "Metformin 850 mg, 60 tablets", "ميتفورمين 850 ملغ، 60 قرصاً", 20, 150, "Metformin", "Tablet"},
    {naproxen, "Naproxen 250 mg, 20 tablets", "نابروكسين 250 ملغ، 20 قرصاً", 28.75, 0, "Naproxen", "Tablet"},
    {"MED-007", "Dolofen 500 mg, 48 caplets", "دولوفين 500 ملغ، 48 قرصاً", 19.55, 120, "Paracetamol", "Tablet"},
    {"MED-008", "Paracetamol syrup 100 ml", "شراب باراسيتامول للأطفال 100 مل", 14.95, 80, "Paracetamol", "Syrup"},
    {"MED-009", "Cetirizine 10 mg, 20 tablets", "سيتريزين 10 ملغ، 20 قرصاً", 16.1, 140, "Cetirizine", "Tablet"},
    {"MED-010", "Loratadine 10 mg, 30 tablets", "لوراتادين 10 ملغ، 30 قرصاً", 21.85, 95, "Loratadine", "Tablet"},
    {"MED-011", "Omeprazole 20 mg, 28 capsules", "أوميبرازول 20 ملغ، 28 كبسولة", 39.1, 110, "Omeprazole", "Capsule"},
    {"MED-012", "Azithromycin 250 mg, 6 tablets", "أزيثرومايسين 250 ملغ، 6 أقراص", 42.55, 0, "Azithromycin", "Tablet"},
    {"MED-013", "Insulin glargine pen 3 ml", "قلم إنسولين جلارجين 3 مل", 68, 0, "Insulin glargine", "Injection"},
    {"MED-014", "Salbutamol inhaler 100 mcg", "بخاخ سالبوتامول 100 مكغ", 18, 45, "Salbutamol", "Inhaler"},
    {"MED-015", "Amlodipine 5 mg, 30 tablets", "أملوديبين 5 ملغ، 30 قرصاً", 31, 130, "Amlodipine", "Tablet"},
    {"MED-016", "Atorvastatin 20 mg, 30 tablets", "أتورفاستاتين 20 ملغ، 30 قرصاً", 64, 75, "Atorvastatin", "Tablet"},
    {"MED-017", "Diclofenac gel 1%, 50 g", "جل ديكلوفيناك 1%، 50 غ", 24.15, 60, "Diclofenac", "Gel"},
    {"MED-018", "Hydrocortisone cream 15 g", "كريم هيدروكورتيزون 15 غ", 12.65, 55, "Hydrocortisone", "Cream"},
    {"MED-019", "Saline nasal spray 30 ml", "بخاخ أنف ملحي 30 مل", 15.5, 90, "Sodium chloride", "Spray"},
    {"MED-020", "Dry cough syrup 120 ml", "شراب للسعال الجاف 120 مل", 17.95, 70, "Dextromethorphan", "Syrup"},
    {vitaminC, "Vitamin C 1000 mg, 20 effervescent", "فيتامين سي 1000 ملغ، 20 قرصاً فواراً", 57.5, 160},
    {"VIT-002", "Vitamin D3 5000 IU, 60 capsules", "فيتامين د3 5000 وحدة، 60 كبسولة", 74.75, 85},
    {"VIT-003", "Omega-3 fish oil, 90 capsules", "زيت السمك أوميغا 3، 90 كبسولة", 92, 64},
    {"VIT-004", "Multivitamin, 30 tablets", "فيتامينات متعددة، 30 قرصاً", 48.3, 100},
    {"VIT-005", "Iron and folic acid, 30 capsules", "حديد وحمض الفوليك، 30 كبسولة", 33.35, 72},
    {"VIT-006", "Magnesium 400 mg, 60 tablets", "مغنيسيوم 400 ملغ، 60 قرصاً", 62.1, 48},
    {toothpaste, "Fluoride toothpaste 100 ml", "معجون أسنان بالفلورايد 100 مل", 13.8, 180},
    {sunscreen, "Sunscreen SPF 50, 100 ml", "واقي شمس SPF 50، 100 مل", 69, 50},
    {lipBalm, "Lip balm", "مرطب شفاه", 8.05, 150},
    {"CARE-004", "Hand sanitiser 250 ml", "معقم اليدين 250 مل", 18.4, 220},
    {"CARE-005", "Moisturising cream 200 ml", "كريم مرطب 200 مل", 44.85, 66},
    {"CARE-006", "Anti-dandruff shampoo 300 ml", "شامبو ضد القشرة 300 مل", 36.8, 58},
    {"CARE-007", "Mouthwash 500 ml", "غسول الفم 500 مل", 25.3, 74},
    {"CARE-008", "Epsom salt, loose", "ملح إنجليزي، بالوزن", 16.1, 40},
    {faceMask, "Surgical face mask", "كمامة طبية", 2.3, 240},
    {"AID-002", "Adhesive plasters, 20 strips", "لاصق جروح، 20 شريطاً", 9.2, 300},
    {"AID-003", "Sterile gauze pad 10 cm", "شاش معقم 10 سم", 1.15, 1000},
    {"AID-004", "Elastic bandage 7.5 cm", "رباط ضاغط 7.5 سم", 10.35, 90},
    {"AID-005", "Antiseptic solution 120 ml", "محلول مطهر 120 مل", 12.9, 85},
    {"AID-006", "Family first-aid kit", "حقيبة إسعافات أولية عائلية", 86.25, 18},
    {thermometer, "Infrared thermometer", "مقياس حرارة بالأشعة تحت الحمراء", 115, 0},
    {"DEV-002", "Blood pressure monitor", "جهاز قياس ضغط الدم", 230, 0},
    {"DEV-003", "Blood glucose meter", "جهاز قياس السكر", 149.5, 0},
    {"DEV-004", "Glucose test strips, 50", "شرائط قياس السكر، 50 شريطاً", 80.5, 70},
    {"DEV-005", "Compressor nebuliser", "جهاز استنشاق البخار", 189.75, 9},
    {"BABY-001", "Infant formula stage 1, 400 g", "حليب أطفال المرحلة 1، 400 غ", 52.9, 0},
    {"BABY-002", "Baby wipes, 72 sheets", "مناديل مبللة للأطفال، 72 منديلاً", 11.95, 200},
    {"BABY-003", "Barrier cream 100 g", "كريم التسلخات 100 غ", 27.6, 62},
    {pressureCheck, "Blood pressure check", "خدمة قياس ضغط الدم", 17.25, 0},
    {"SRV-002", "Home delivery", "خدمة التوصيل المنزلي", 11.5, 0},
    {"SRV-003", "Flu vaccination", "خدمة تطعيم الإنفلونزا", 57.5, 0},
};

struct Shelf
{
    const char *prefix;
    const char *group;
    const char *brand;
    const char *location;
    const char *colour;
    const char *drawing;
};

constexpr char capsule[] = R"svg(<g transform="rotate(-40 48 48)"><rect x="18" y="35" width="60" height="26" rx="13"/>
<path d="M48 38h17a10 10 0 0 1 0 20H48z" fill="#fff"/></g>)svg";
constexpr char jar[] = R"(<rect x="33" y="18" width="30" height="10" rx="3"/>
<rect x="28" y="31" width="40" height="47" rx="8"/><rect x="34" y="44" width="28" height="20" rx="3" fill="#fff"/>)";
constexpr char droplet[] = R"(<path d="M48 16c13 17 22 28 22 41a22 22 0 0 1-44 0c0-13 9-24 22-41z"/>)";
constexpr char cross[] = R"(<path d="M39 22h18v17h17v18H57v17H39V57H22V39h17z"/>)";
constexpr char meter[] = R"(<rect x="28" y="18" width="40" height="60" rx="10"/>
<rect x="35" y="26" width="26" height="22" rx="3" fill="#fff"/><circle cx="48" cy="63" r="6" fill="#fff"/>)";
constexpr char heart[] = R"(<path d="M48 76C10 50 22 16 48 35c26-19 38 15 0 41z"/>)";

constexpr Shelf shelves[] = {
    {"MED", "Medicines", "Najd Pharma", "A-01", "#2f7fd1", capsule},
    {"VIT", "Vitamins", "Nakheel Health", "B-01", "#e8912d", jar},
    {"CARE", "Personal Care", "Yasmeen", "C-01", "#2aa198", droplet},
    {"AID", "First Aid", "Aman", "D-01", "#d9483b", cross},
    {"DEV", "Devices", "Nabd Medical", "D-02", "#5f6caf", meter},
    {"BABY", "Baby Care", "Baraem", "C-02", "#d96c9f", heart},
    {"NAPPY", "Baby Care", "Baraem", "C-02", "#d96c9f", heart},
    {"SOCK", "First Aid", "Aman", "D-01", "#d9483b", cross},
    {"SRV", "Services", "", "", "#48a53a", heart},
};

Item &shelve(Shop &shop, Item item)
{
    const Shelf &shelf =
        *std::ranges::find_if(shelves, [&](const Shelf &candidate) { return item.id.starts_with(candidate.prefix); });
    item.group = shelf.group;
    item.brand = shelf.brand;
    item.location = shelf.location;
    item.isStocked = !item.location.empty();
    item.barcodes = {barcodeNumber(int(shop.items.size()) + 1)};
    item.picture = std::string(shelf.prefix) + ".svg";
    shop.files[item.picture] = QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="288" height="288" )"
                                       R"(viewBox="0 0 96 96" fill="%1"><rect width="96" height="96" rx="16" )"
                                       R"(opacity="0.12"/>%2</svg>)")
                                   .arg(QLatin1String(shelf.colour), QLatin1String(shelf.drawing))
                                   .toUtf8();
    return shop.items.add(std::move(item));
}

void addRows(Shop &shop)
{
    for (const Row &row : rows) {
        Item &item =
            shelve(shop, {.id = row.id, .title = {row.english, row.arabic}, .price = row.price, .stock = row.stock});
        if (!row.ingredient)
            continue;
        item.drug = {.ingredient = row.ingredient,
                     .form = row.form,
                     .maker = item.brand,
                     .warning = {"Do not exceed the stated dose. Keep out of the reach of children.",
                                 "لا تتجاوز الجرعة المحددة. يحفظ بعيداً عن متناول الأطفال."}};
        if (std::ranges::count(shop.ingredients, item.drug->ingredient, &Named::id) == 0)
            shop.ingredients.push_back({row.ingredient, {row.ingredient}});
    }
}

void addVariants(Shop &shop, const ItemTemplate &parent, double price)
{
    shop.templates.add(parent);
    const auto &[name, values] = *parent.attributes.begin();
    for (const std::string &size : parent.attributes.at("Size")) {
        for (const std::string &value : values) {
            const std::string suffix = " " + size + " / " + value;
            shelve(shop, {.id = parent.id + "-" + size + "-" + value,
                          .title = {parent.title.english + suffix, parent.title.arabic + suffix},
                          .price = value == "60" ? rounded(price * 1.8) : price,
                          .stock = 25,
                          .variantOf = parent.id,
                          .attributes = {{"Size", size}, {name, value}}});
        }
    }
}

void addTracking(Shop &shop)
{
    const auto setBatches = [&](const char *id, std::vector<Batch> batches) {
        Item &item = shop.items.change(id);
        for (const Batch &batch : batches)
            item.stock += batch.quantity;
        item.batches = std::move(batches);
    };
    const QDate soon = shop.today().addMonths(14);
    const QDate later = shop.today().addMonths(30);
    setBatches(amoxicillin, {{"AMX-OLD", QDate(2021, 6, 30), 5}, {"AMX-A", soon, 40}, {"AMX-B", later, 60, 36}});
    setBatches("MED-012", {{"AZI-A", soon, 36}});
    setBatches("MED-013", {{"INS-A", soon, 12}, {"INS-B", later, 20}});
    setBatches("BABY-001", {{"MILK-A", soon, 24}, {"MILK-B", later, 48}});

    const std::map<std::string, std::string> devices = {{thermometer, "TH-"}, {"DEV-002", "BP-"}, {"DEV-003", "GM-"}};
    for (const auto &[id, prefix] : devices) {
        Item &item = shop.items.change(id);
        item.stock = 5;
        for (int number = 1000; number <= 1005; ++number)
            item.serials.push_back({.id = prefix + std::to_string(number), .isSold = number == 1000});
    }
}

void addPeculiarities(Register<Item> &items)
{
    items.change(paracetamol).equivalents = {"MED-007"};
    items.change(paracetamol).alternatives = {ibuprofen};
    items.change("MED-007").equivalents = {paracetamol};
    items.change("MED-007").barcodes.push_back(barcodeNumber(907));
    items.change(naproxen).alternatives = {ibuprofen, paracetamol, "MED-017"};
    items.change("MED-009").alternatives = {"MED-010"};
    items.change("MED-010").alternatives = {"MED-009"};

    Item &controlled = items.change(codeine);
    controlled.group = "Controlled Medicines";
    controlled.location = "SAFE";
    controlled.maxQuantity = 2;
    controlled.drug->isControlled = true;
    controlled.drug->warning = {"Prescription only. May cause drowsiness.", "يصرف بوصفة طبية فقط. قد يسبب النعاس."};

    items.change("MED-013").drug->isRefrigerated = true;
    items.change("MED-013").location = "FRIDGE";
    for (const char *id : {metformin, "MED-013", "MED-014", "MED-015", "MED-016"})
        items.change(id).taxRates = {{"VAT", 0}};

    items.change(faceMask).packs = {{"Box", 10}};
    items.change("AID-003").packs = {{"Pack", 5}, {"Box", 100}};
    items.change("BABY-002").packs = {{"Box", 12}};
    items.change("CARE-008").unit = "Kg";
    items.change("DEV-002").minimumRate = 200;
}

} // namespace

void addItems(Shop &shop)
{
    shop.units = {{"Piece", true}, {"Pack", true}, {"Box", true}, {"Kg", false}};
    shop.itemGroups = {{"Medicines", {"Medicines", "الأدوية"}},
                       {"Controlled Medicines", {"Controlled Medicines", "الأدوية الخاضعة للرقابة"}},
                       {"Vitamins", {"Vitamins", "الفيتامينات"}},
                       {"Personal Care", {"Personal Care", "العناية الشخصية"}},
                       {"First Aid", {"First Aid", "الإسعافات الأولية"}},
                       {"Devices", {"Devices", "الأجهزة الطبية"}},
                       {"Baby Care", {"Baby Care", "العناية بالطفل"}},
                       {"Services", {"Services", "الخدمات"}}};
    shop.groupsRestrictedInReturn = {"Controlled Medicines"};
    for (const std::string shelf : {"A-01", "A-02", "B-01", "C-01", "C-02", "D-01", "D-02"})
        shop.locations.push_back({shelf, {"Shelf " + shelf, "رف " + shelf}});
    shop.locations.push_back({"FRIDGE", {"Fridge", "الثلاجة"}});
    shop.locations.push_back({"SAFE", {"Safe", "الخزنة"}});
    shop.locations.push_back({"STORE", {"Back store", "المخزن الخلفي"}});

    addRows(shop);
    addVariants(shop, {nappies, {"Baby nappies", "حفاضات أطفال"}, {{"Count", {"30", "60"}}, {"Size", {"S", "M", "L"}}}},
                40.25);
    addVariants(shop,
                {"SOCK", {"Compression socks", "جوارب ضاغطة"}, {{"Colour", {"Beige", "Black"}}, {"Size", {"M", "L"}}}},
                63.25);
    addTracking(shop);
    addPeculiarities(shop.items);
}

} // namespace sandbox::sample
