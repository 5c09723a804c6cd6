# expat, the XML parser the OSIS reader streams its documents through, as the target
# EXPAT::EXPAT. On Linux it is the system's (Debian's libexpat1-dev). Debian ships none for
# mingw-w64, so the Windows build fetches Debian's source package of the same release into the
# build tree (tools/fetch-expat-source.sh) and builds it as a static library with the same cross
# toolchain. Either way its headers reach the compiler as system headers.
if(NOT WIN32)
  find_package(EXPAT 2.5 REQUIRED)
  return()
endif()

include(ExternalProject)
set(expat_dir ${CMAKE_BINARY_DIR}/expat)
ExternalProject_Add(expat_build
  PREFIX ${expat_dir}
  SOURCE_DIR ${expat_dir}/source
  INSTALL_DIR ${expat_dir}/install
  DOWNLOAD_COMMAND bash ${CMAKE_SOURCE_DIR}/tools/fetch-expat-source.sh ${expat_dir}/source
  SOURCE_SUBDIR expat
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DEXPAT_SHARED_LIBS=OFF
    -DEXPAT_BUILD_TOOLS=OFF
    -DEXPAT_BUILD_EXAMPLES=OFF
    -DEXPAT_BUILD_TESTS=OFF
    -DEXPAT_BUILD_DOCS=OFF
    -DEXPAT_BUILD_PKGCONFIG=OFF
    # Debian's patches test XML_DTD and XML_GE by value, as its own build defines them; the
    # CMake build's configuration header would define XML_DTD empty.
    -DEXPAT_DTD=OFF
    "-DCMAKE_C_FLAGS=-DXML_DTD=1 -DXML_GE=1"
  BUILD_BYPRODUCTS ${expat_dir}/install/lib/libexpat.a
)
# The include folder is named before the build fills it, which CMake requires of an imported
# target.
file(MAKE_DIRECTORY ${expat_dir}/install/include)
add_library(EXPAT::EXPAT STATIC IMPORTED GLOBAL)
set_target_properties(EXPAT::EXPAT PROPERTIES
  IMPORTED_LOCATION ${expat_dir}/install/lib/libexpat.a
  INTERFACE_INCLUDE_DIRECTORIES ${expat_dir}/install/include
  INTERFACE_COMPILE_DEFINITIONS XML_STATIC)
add_dependencies(EXPAT::EXPAT expat_build)
