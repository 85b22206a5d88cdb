# cmake -DINPUT=file -DOUTPUT=file.cpp -DHEADER=dir/x.h -DNAMESPACE=ns -DFUNCTION=Name -P EmbedText.cmake
# Writes a C++ source whose function `ns::Name()` returns the bytes of INPUT
# as a std::string_view. The bytes are written as numbers, which every
# compiler takes at any length (string literals have size limits on some).
get_filename_component(inputName "${INPUT}" NAME)
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes a line keep the generated file readable in an editor.
string(REPEAT "0x..," 20 twentyBytes)
string(REGEX REPLACE "(${twentyBytes})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${inputName} at build time; do not edit.
#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {
constexpr unsigned char kBytes[${byteCount} + 1] = {
${bytes}0};
}  // namespace

std::string_view ${FUNCTION}() {
    return {reinterpret_cast<const char*>(kBytes), ${byteCount}};
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
