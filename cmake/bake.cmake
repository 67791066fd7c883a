# Makes build/baked from the content folder and Debian's fonts. The programs find both folders beside themselves.
set(baked ${PROJECT_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${baked}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${baked}/source SYMBOLIC)

foreach(font LeagueSpartan-Black.otf LeagueSpartan-ExtraBold.otf LeagueSpartan-Bold.otf Quicksand-Bold.ttf
        Quicksand-Medium.ttf materialdesignicons-webfont.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/*/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; see tools/packages.txt")
    endif()
    list(GET found 0 first)
    file(COPY_FILE ${first} ${baked}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content content/pictures/*.svg)
foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "svg$" "png" output ${baked}/${picture})
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output} DEPENDS content/${picture}
        COMMAND ${RSVG_CONVERT} -o ${output} ${PROJECT_SOURCE_DIR}/content/${picture})
    list(APPEND baked_files ${output})
endforeach()

pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
add_executable(bake_music tools/bake_music/main.cpp tools/bake_music/score.cpp)
target_link_libraries(bake_music PRIVATE ${FLUIDSYNTH_LINK_LIBRARIES})
file(MAKE_DIRECTORY ${baked}/music)
file(GLOB scores CONFIGURE_DEPENDS content/music/*.score)
foreach(score IN LISTS scores)
    get_filename_component(name ${score} NAME_WE)
    # FluidSynth keeps some memory for the life of the process, which the leak checker would report.
    add_custom_command(OUTPUT ${baked}/music/${name}.wav DEPENDS bake_music ${score}
        COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake_music> ${SOUND_FONT} ${score} ${baked}/music/${name}.wav)
    list(APPEND baked_files ${baked}/music/${name}.wav)
endforeach()

add_custom_target(baked_content ALL DEPENDS ${baked_files})
