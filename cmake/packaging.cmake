# What `cmake --install` installs and CPack packs: the client alone, never the sandbox.

include(GNUInstallDirs)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/dodorav)

install(TARGETS dodorav)
install(FILES packaging/dodorav.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/app_icon.svg RENAME dodorav.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/NOTICES.md docs/settings.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

function(dodorav_install_licence name file)
    install(FILES ${file} RENAME ${name}.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences)
endfunction()

dodorav_install_licence(almarai ${DODORAV_NPM_DIR}/@expo-google-fonts/almarai/LICENSE_FONT)
dodorav_install_licence(montserrat ${DODORAV_NPM_DIR}/@expo-google-fonts/montserrat/LICENSE_FONT)
dodorav_install_licence(bootstrap ${DODORAV_NPM_DIR}/bootstrap/LICENSE)

set(CPACK_PACKAGE_NAME dodorav)
set(CPACK_PACKAGE_CONTACT "DodoRAV maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Offline-first point of sale for shops and pharmacies")
set(CPACK_STRIP_FILES ON)

if(EXISTS /etc/debian_version)
    foreach(package famfamfam-flag-png fonts-material-design-icons-iconfont iso-codes libsqlitecpp-dev
                    nlohmann-json3-dev qcoro-qt6-dev)
        dodorav_install_licence(${package} /usr/share/doc/${package}/copyright)
    endforeach()

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Loaded at run time, so the linker does not know of them.
    set(plugins
        chromium fonts-dejavu-core qt6-image-formats-plugin-pdf qt6-qpa-plugins qt6-translations-l10n libqt6svg6
        qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
        qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
        qml6-module-qtquick-templates qml6-module-qtquick-window)
    list(JOIN plugins ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager")
else()
    set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
