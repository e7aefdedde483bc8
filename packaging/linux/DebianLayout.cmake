# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) in the staging tree of the Debian package, after the
# install rules and before the package is made: it turns the freedesktop install into Debian's
# layout for a game.
#   - the game goes to /usr/games;
#   - the font is a link into Debian's fonts-comfortaa (a dependency of the package) instead of
#     a copy, and its licence stands in that package's copyright file;
#   - the manual page is compressed, and the Debian changelog is added beside the copyright file;
#   - lintian is told which of its tags do not apply (lintian-overrides, with the reasons).
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT EXISTS "${root}/bin/tobrisen")
  message(FATAL_ERROR "DebianLayout: no ${root}/bin/tobrisen in the staging tree")
endif()

file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/tobrisen" "${root}/games/tobrisen")
file(REMOVE_RECURSE "${root}/bin")

set(fonts "${root}/share/tobrisen/assets/fonts")
file(GLOB shipped RELATIVE "${fonts}" "${fonts}/Comfortaa-*.ttf")
foreach(font ${shipped})
  file(REMOVE "${fonts}/${font}")
  file(CREATE_LINK "../../../fonts/truetype/comfortaa/${font}" "${fonts}/${font}" SYMBOLIC)
endforeach()
file(REMOVE "${fonts}/OFL.txt")

# Compressed as Debian wants them: best compression, no name or time stamp inside.
find_program(gzip gzip REQUIRED)
set(man "${root}/share/man/man6/tobrisen.6")
execute_process(COMMAND "${gzip}" -9nf "${man}" COMMAND_ERROR_IS_FATAL ANY)
set(doc "${root}/share/doc/tobrisen")
execute_process(COMMAND "${gzip}" -9nc "${CPACK_TOBRISEN_PACKAGING}/changelog"
                OUTPUT_FILE "${doc}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)

# What lintian says that does not apply to this package, with the reasons.
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_TOBRISEN_PACKAGING}/lintian-overrides" "${root}/share/lintian/overrides/tobrisen")
