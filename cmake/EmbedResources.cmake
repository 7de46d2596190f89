# Writes the C++ file OUTPUT, which defines kEmbeddedResources from every file below FOLDER:
#     cmake -DFOLDER=... -DOUTPUT=... -P EmbedResources.cmake
file(GLOB_RECURSE names RELATIVE "${FOLDER}" "${FOLDER}/*")
set(entries "")
foreach(name IN LISTS names)
    file(READ "${FOLDER}/${name}" hex HEX)
    file(SIZE "${FOLDER}/${name}" size)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
    string(APPEND entries "    {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()

file(WRITE "${OUTPUT}" "// Generated from resources/.
#include \"mosaro/EmbeddedResources.hpp\"

constexpr GS::ResourceFile kFiles[] = {
${entries}};

const GS::ResourceModule kEmbeddedResources{kFiles};
")
