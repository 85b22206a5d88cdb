# The program's identity for the code: the target selvar_identity gives the
# generated header "selvar_identity.h" with kSelvarVersion (the project
# version, defined by project() in the top-level CMakeLists.txt and nowhere
# else) and kSelvarAppId (the id of the desktop entry and the AppStream data).
# The About box, --version, the desktop files and the package all use them.
set(SELVAR_APP_ID "org.example.selvar")

configure_file(${CMAKE_CURRENT_LIST_DIR}/selvar_identity.h.in
               ${PROJECT_BINARY_DIR}/generated/selvar_identity.h @ONLY)
add_library(selvar_identity INTERFACE)
target_include_directories(selvar_identity INTERFACE ${PROJECT_BINARY_DIR}/generated)
