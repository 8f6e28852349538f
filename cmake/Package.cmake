# The Windows package: a ZIP with both programs, the statement bank and a
# Russian user guide that Notepad shows right (plain text made from the
# Markdown guide, UTF-8 with a byte-order mark, CR LF line ends). Built by
# tools/package.sh.
include(${CMAKE_CURRENT_LIST_DIR}/PlainTextGuide.cmake)
set(guide_source ${PROJECT_SOURCE_DIR}/docs/user-guide-ru.md)
set(guide ${CMAKE_BINARY_DIR}/package/user-guide-ru.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${guide_source} ${CMAKE_CURRENT_LIST_DIR}/PlainTextGuide.cmake)
file(READ ${guide_source} guide_markdown)
typetest_markdown_to_plain_text("${guide_markdown}" guide_text)
string(REPLACE "\n" "\r\n" guide_text "${guide_text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${guide} "${byte_order_mark}${guide_text}")

# Packing builds what the package holds, not every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS TypeTest TypeTestAnswer typetest RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/kavtest.dat ${guide} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME TypeTest)
set(CPACK_PACKAGE_VENDOR TypeTest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

add_test(NAME package
         COMMAND bash ${PROJECT_SOURCE_DIR}/tools/package-test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package PROPERTIES
                     FIXTURES_REQUIRED wine_prefix
                     ENVIRONMENT "${TYPETEST_TEST_ENVIRONMENT}")
