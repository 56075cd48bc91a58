# ZintBackend: Zint's barcode encoder (its C backend only, BSD licence) as a
# static library, cross-compiled from the source of Debian's package "zint",
# which vellary.sh unpacks once into the build folder (apt-get source zint).
# No PNG support and no Qt front end: the plug-in uses only the vector output.
file(GLOB VELLARY_ZINT_LIBRARY_C ${CMAKE_BINARY_DIR}/zint-*/backend/library.c)
if(NOT VELLARY_ZINT_LIBRARY_C)
    message(FATAL_ERROR "Zint's source is missing from ${CMAKE_BINARY_DIR}: ./vellary.sh build fetches it "
                        "with 'apt-get source zint' (a deb-src entry for the Debian suite is needed).")
endif()
list(GET VELLARY_ZINT_LIBRARY_C 0 VELLARY_ZINT_LIBRARY_C)
get_filename_component(VELLARY_ZINT_BACKEND ${VELLARY_ZINT_LIBRARY_C} DIRECTORY)

set(zint_sources common.c library.c large.c reedsol.c gs1.c eci.c general_field.c
    bc412.c code.c code128.c 2of5.c upcean.c telepen.c medical.c plessey.c rss.c
    postal.c auspost.c imail.c mailmark.c
    code16k.c codablock.c dmatrix.c pdf417.c qr.c maxicode.c composite.c aztec.c code49.c code1.c
    gridmtx.c hanxin.c dotcode.c ultra.c
    vector.c ps.c svg.c emf.c bmp.c pcx.c gif.c png.c tif.c raster.c output.c)
list(TRANSFORM zint_sources PREPEND ${VELLARY_ZINT_BACKEND}/)
add_library(ZintBackend STATIC ${zint_sources})
# Zint's own sources keep their own character set and warnings.
set_property(TARGET ZintBackend PROPERTY COMPILE_OPTIONS -w)
target_compile_definitions(ZintBackend PRIVATE NO_PNG)
target_include_directories(ZintBackend PUBLIC ${VELLARY_ZINT_BACKEND})
