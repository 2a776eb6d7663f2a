# The build folder has the layout of an installation: programs in bin/ find their data in ../share/ninefold.
set(NINEFOLD_SHARE_DIR ${PROJECT_BINARY_DIR}/share/ninefold)
file(MAKE_DIRECTORY ${NINEFOLD_SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${NINEFOLD_SHARE_DIR}/content SYMBOLIC)

if(EXISTS "$ENV{HOME}")
    set(bake_cache $ENV{HOME}/.cache/ninefold)
else()
    set(bake_cache ${PROJECT_BINARY_DIR}/bake-cache)
endif()
set(NINEFOLD_BAKE_CACHE ${bake_cache} CACHE PATH "Where baked assets are kept between builds")

# The system's interpreter comes first: it is the one that has the system's Pillow.
find_program(NINEFOLD_PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(NINEFOLD_NPM npm REQUIRED)
find_file(NINEFOLD_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
foreach(font Lato-Regular Lato-Bold Vollkorn-Bold)
    find_file(NINEFOLD_FONT_${font} ${font}.ttf REQUIRED
        PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato truetype/vollkorn TTF)
    list(APPEND fonts ${NINEFOLD_FONT_${font}})
endforeach()

set(bake ${PROJECT_SOURCE_DIR}/tools/bake)
set(icons ${PROJECT_BINARY_DIR}/icons/node_modules/@iconify-json/game-icons/icons.json)
file(COPY ${bake}/package.json ${bake}/package-lock.json DESTINATION ${PROJECT_BINARY_DIR}/icons)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bake}/package-lock.json)
add_custom_command(OUTPUT ${icons}
    COMMAND ${NINEFOLD_NPM} ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${icons}
    DEPENDS ${bake}/package-lock.json
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/icons
    COMMENT "Fetching the icon set")

# Always run: the baker knows better than the build tool what has changed.
add_custom_target(assets ALL
    COMMAND ${NINEFOLD_PYTHON} -B ${bake}/bake.py --root ${PROJECT_SOURCE_DIR} --out ${NINEFOLD_SHARE_DIR}/assets
        --cache ${NINEFOLD_BAKE_CACHE} --icons ${icons} --sound-font ${NINEFOLD_SOUND_FONT} --fonts ${fonts}
    DEPENDS ${icons}
    COMMENT "Baking assets")

install(DIRECTORY ${NINEFOLD_SHARE_DIR}/assets ${PROJECT_SOURCE_DIR}/content DESTINATION share/ninefold COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.txt DESTINATION share/ninefold COMPONENT game)
