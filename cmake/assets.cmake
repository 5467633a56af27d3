# The programs look for data/ and fonts/ beside the folder that they are in.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

set(QUVARO_NPM_PACKAGES ${PROJECT_SOURCE_DIR}/build/packages/node_modules)

function(quvaro_font name source)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The font ${source} is missing; ./run.sh --build-only installs it.")
    endif()
    configure_file(${source} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)
endfunction()

quvaro_font(regular.ttf ${QUVARO_NPM_PACKAGES}/vazirmatn/fonts/ttf/Vazirmatn-Medium.ttf)
quvaro_font(bold.ttf ${QUVARO_NPM_PACKAGES}/vazirmatn/fonts/ttf/Vazirmatn-ExtraBold.ttf)
quvaro_font(icons.ttf ${QUVARO_NPM_PACKAGES}/@mdi/font/fonts/materialdesignicons-webfont.ttf)
quvaro_font(fallback.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
