/*
 * Runs a shop server on sample data until the process is stopped. The command line decides how
 * many generated records join the sample pharmacy, and the finished shop is handed to the server,
 * which owns it from then on. A timer on the same event loop changes that shop every 20 seconds,
 * in place of the people who would otherwise answer the client's requests.
 */
#include "sandbox/operations/downloads.h"
#include "sandbox/sample/catalogue.h"
#include "sandbox/sample/pharmacy.h"
#include "sandbox/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <iomanip>
#include <iostream>

namespace {

using namespace std::chrono_literals;

sandbox::Shop makeShop(const QCommandLineParser &options)
{
    sandbox::Shop shop = sandbox::samplePharmacy();
    const unsigned seed = options.value("seed").toUInt();
    // Must be read before generateItems adds anything, so that packItems is given the point where
    // the generated items begin.
    const int firstGenerated = shop.items.revision() + 1;
    sandbox::generateItems(shop, options.value("items").toInt(), seed);
    sandbox::generateCustomers(shop, options.value("customers").toInt(), seed);
    sandbox::packItems(shop, firstGenerated);
    sandbox::preparePages(shop);

    // A client may remember shifts of an earlier run, whose ids must not come again.
    shop.adoptsUnknownShifts = true;
    // The remainder keeps the number within seven digits and an int: 1,700,000,123 seconds give
    // 123.
    shop.series["SHIFT"] = int(QDateTime::currentSecsSinceEpoch() % 10'000'000);
    return shop;
}

// What head office and the other branches would do.
void doBackOfficeWork(sandbox::Shop &shop, const QDateTime &started)
{
    // Only sales modified after the start are approved, so those that the sample data leaves
    // waiting stay that way. A second pass finds nothing more to do on a sale already approved.
    for (sandbox::Sale &sale : shop.sales) {
        if (sale.approval == sandbox::waitingForApproval && sale.modified > started)
            sale.approval = sandbox::approved;
    }
    // Compares whole days, so a request made earlier on the starting day counts too.
    for (sandbox::MaterialRequest &request : shop.materialRequests) {
        if (request.target == shop.warehouse && request.status == "Pending" && request.created >= started.date())
            request.transferStatus = "In Transit";
    }
}

void printWelcome(sandbox::Server &server)
{
    std::cout << "Site: " << server.site().toString().toStdString() << "\n"
              << "Users, all with the password \"" << sandbox::password << "\":\n";
    for (const sandbox::User &user : server.shop().users)
        std::cout << "  " << std::left << std::setw(12) << user.name << user.role << "\n";
    std::cout << "Try the barcode " << sandbox::barcodeNumber(1) << " and the coupon " << sandbox::sample::coupon
              << ".\n"
              << "Every 20 seconds new approval requests are granted and requested stock is sent.\n"
              << "The sandbox is ready." << std::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("A stand-in shop server for DodoRAV. It forgets everything when it ends.");
    options.addHelpOption();
    options.addOptions({{"port", "The port on 127.0.0.1; by default any free one.", "port", "0"},
                        {"items", "How many generated items to add to the sample pharmacy.", "count", "0"},
                        {"customers", "How many generated customers to add.", "count", "0"},
                        {"seed", "The same seed generates the same records.", "seed", "1"}});
    options.process(application);

    try {
        // A port that is no number or above 65535 is read as 0, which is also the default.
        sandbox::Server server(makeShop(options), options.value("port").toUShort());
        QTimer backOffice;
        backOffice.callOnTimeout(
            [&server, started = server.shop().now()] { doBackOfficeWork(server.shop(), started); });
        backOffice.start(20s);
        printWelcome(server);
        return QCoreApplication::exec();
    } catch (const std::runtime_error &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
