/*
 * Fills a shop with numbered items and customers put together from short word lists. Each
 * generator starts its own engine from the seed and passes it down by reference, so the same seed,
 * date and shop lists give the same records. Some traits follow from the number n through
 * remainders, the rest from draws. Adding, removing or moving a draw changes whatever is drawn
 * after it. The shop's groups, locations, ingredients and territories must be filled beforehand.
 */
#include "sandbox/sample/catalogue.h"

#include <random>

namespace sandbox {
namespace {

// Only the engine's raw numbers are used: the standard's distributions differ between libraries.
using Dice = std::mt19937;

template <typename Choices>
const auto &pick(Dice &dice, const Choices &choices)
{
    // The list must not be empty, as the remainder would then divide by zero.
    return choices[dice() % std::size(choices)];
}

constexpr const char *openings[] = {"Ami",  "Bro",  "Cefa", "Dexa", "Eso",  "Flu",  "Gaba",  "Hydro", "Keto", "Levo",
                                    "Meto", "Nifi", "Olme", "Pred", "Rami", "Sita", "Telmi", "Vala",  "Xylo", "Zopi"};
constexpr const char *middles[] = {"ra", "lo", "ti", "ve", "no", "da", "mi", "su", "co", "pe"};
constexpr const char *endings[] = {"zole", "cillin", "pril", "statin", "mycin", "dine", "fen", "sartan", "lol", "vir"};
constexpr const char *arabicStems[] = {"أميرا", "برولو", "سيفاتي", "ديكسا", "فلوفي", "كيتونو", "ليفودا", "ميتومي"};
constexpr const char *arabicEndings[] = {"زول", "سيلين", "بريل", "ستاتين", "مايسين", "دين", "فين", "سارتان"};
constexpr const char *forms[] = {"Tablet", "Capsule", "Syrup", "Cream", "Drops", "Spray", "Sachet", "Injection"};
constexpr const char *brands[] = {"Najd Pharma", "Nakheel Health", "Yasmeen", "Aman", "Nabd Medical", "Baraem"};
constexpr const char *firstNames[] = {"Ahmed", "Sara", "Khalid", "Noura", "Faisal", "Huda", "محمد", "ريم", "سلمان"};
constexpr const char *familyNames[] = {"Al-Harbi", "Al-Mutairi", "Haddad", "Khan", "Al-Anazi", "الشمري", "السبيعي"};

std::string digits(int number, int width)
{
    // digits(42, 6) gives "000042"; a number longer than the width is kept whole.
    return QString("%1").arg(number, width, 10, QChar('0')).toStdString();
}

// One name in ten is Arabic, whatever the language asked for.
std::string nameOf(Dice &dice, int n)
{
    // n also decides how many draws a name takes: number 10 uses a stem and an ending, number 11
    // an opening, a middle and an ending.
    std::string name = n % 10 == 0 ? pick(dice, arabicStems) : pick(dice, openings);
    if (n % 10 != 0)
        name += pick(dice, middles);
    name += n % 10 == 0 ? pick(dice, arabicEndings) : pick(dice, endings);
    // Strengths are multiples of 5 from 5 to 1000.
    return name + " " + std::to_string(5 * (1 + dice() % 200)) + (n % 10 == 0 ? " ملغ" : " mg");
}

Item generateItem(const Shop &shop, Dice &dice, int n, QDate today)
{
    // Members in braces are evaluated in order, which keeps the sequence of draws fixed. Prices
    // run from 1.00 to 300.95 in steps of 0.05: a remainder of 7 gives 135 / 100 = 1.35.
    Item item{.id = "GEN-" + digits(n, 6),
              .title = {nameOf(dice, n)},
              .group = pick(dice, shop.itemGroups).id,
              .price = double(100 + 5 * (dice() % 6000)) / 100,
              .stock = double(100 + dice() % 900),
              .barcodes = {barcodeNumber(1'000'000 + n)},
              .brand = pick(dice, brands),
              .location = pick(dice, shop.locations).id};
    // This range starts far above that of the first barcode, so the two do not meet at any
    // realistic count.
    if (n % 2 == 0)
        item.barcodes.push_back(barcodeNumber(500'000'000 + n));
    if (n % 4 == 0)
        item.packs = {{"Box", 12}};
    if (n % 3 == 0)
        item.drug = {.ingredient = pick(dice, shop.ingredients).id, .form = pick(dice, forms), .maker = item.brand};
    // The stock has to equal the sum of the batches, here three of 100. Their dates lie 200 to
    // 1099 days ahead.
    if (n % 5 == 0) {
        item.stock = 300;
        for (const char *letter : {"A", "B", "C"})
            item.batches.push_back({"B" + digits(n, 6) + letter, today.addDays(200 + dice() % 900), 100});
    } else if (n % 50 == 7) {
        // One serial for each piece in stock: item 7 has S00000700 to S00000709. Numbers such as 7
        // and 57 are not multiples of 5, so no item has both batches and serials.
        item.stock = 10;
        for (int i = 0; i < 10; ++i)
            item.serials.push_back({"S" + digits(n, 6) + digits(i, 2)});
    }
    return item;
}

} // namespace

void generateItems(Shop &shop, int count, unsigned seed)
{
    Dice dice(seed);
    // Read once, so that a run past midnight still uses a single date.
    const QDate today = shop.today();
    for (int n = 1; n <= count; ++n)
        shop.items.add(generateItem(shop, dice, n, today));
}

void generateCustomers(Shop &shop, int count, unsigned seed)
{
    Dice dice(seed);
    for (int n = 1; n <= count; ++n) {
        // Drawn in its own statement, because the operands of + have no fixed order of evaluation
        // and two draws in one expression could change places.
        const std::string firstName = pick(dice, firstNames);
        // The id comes from the shop's counter, but the phone number comes from n: for customer 12
        // it ends in 0000012. Every second customer has an email, and every fifth a credit limit.
        shop.customers.add({.id = shop.nextId("CUST"),
                            .name = {firstName + " " + pick(dice, familyNames)},
                            .group = pick(dice, shop.customerGroups).id,
                            .territory = pick(dice, shop.territories).id,
                            .phone = "+96656" + digits(n, 7),
                            .email = n % 2 == 0 ? "customer" + std::to_string(n) + "@mail.example" : "",
                            .creditLimit = n % 5 == 0 ? 1000.0 : 0.0});
    }
}

} // namespace sandbox
