# Third-party libraries and files. ./dev installs all of them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Pdf PrintSupport Qml Quick QuickControls2 Svg WebSockets Widgets)
find_package(QCoro6 REQUIRED COMPONENTS Coro Core Network)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 3.35 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_library(PHONENUMBER_LIBRARY phonenumber REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(libxxhash REQUIRED IMPORTED_TARGET libxxhash)

set(DODORAV_NPM_DIR ${PROJECT_SOURCE_DIR}/node_modules)
if(NOT EXISTS ${DODORAV_NPM_DIR}/bootstrap)
    message(FATAL_ERROR "The fonts and the receipt stylesheet are missing. Run ./dev setup, or npm install.")
endif()
find_file(DODORAV_ICON_FONT MaterialIcons-Regular.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/material-design-icons-iconfont)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_path(DODORAV_ISO_CODES_DIR iso-codes/json/iso_3166-1.json REQUIRED PATHS /usr/share)
find_path(DODORAV_FLAGS_DIR sa.png REQUIRED PATHS /usr/share/flags/countries/16x11)
