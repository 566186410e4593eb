#include "sandbox/server.h"
#include "sandbox/shop/shop.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iomanip>
#include <iostream>

namespace {

void printWelcome(sandbox::Server &server)
{
    std::cout << "Site: " << server.site().toString().toStdString() << "\n"
              << "Users, all with the password \"" << sandbox::password << "\":\n";
    for (const sandbox::User &user : server.shop().users)
        std::cout << "  " << std::left << std::setw(12) << user.name << user.role << "\n";
    std::cout << "The sandbox is ready." << std::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("A stand-in shop server for DodoRAV. It forgets everything when it ends.");
    options.addHelpOption();
    options.addOptions({{"port", "The port on 127.0.0.1; by default any free one.", "port", "0"}});
    options.process(application);

    try {
        sandbox::Server server(options.value("port").toUShort());
        printWelcome(server);
        return QCoreApplication::exec();
    } catch (const std::runtime_error &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
