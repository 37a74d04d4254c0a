# Runs at install time, when the prefix is known (`cmake --install --prefix`,
# or the package's /usr): the desktop entry, the Dolphin menu and the Nautilus
# script start the program by its installed path, since that bin folder need
# not be on PATH. Set before: CALVEX_SOURCE, CALVEX_STAGE, CALVEX_BINDIR,
# CALVEX_DATADIR.
set(exe "${CALVEX_BINDIR}/calvex")
if(NOT IS_ABSOLUTE "${exe}")
    set(exe "${CMAKE_INSTALL_PREFIX}/${exe}")
endif()

# Exec keys: a path beyond the plain characters is double-quoted, with ",
# `, $ and \ escaped inside the quotes; then, as in every string value, each
# \ is doubled; "%" is doubled as it would start a field code.
set(CALVEX_EXEC "${exe}")
if(CALVEX_EXEC MATCHES "[^A-Za-z0-9_./+,:@=-]")
    string(REPLACE "\\" "\\\\" CALVEX_EXEC "${CALVEX_EXEC}")
    string(REPLACE "\"" "\\\"" CALVEX_EXEC "${CALVEX_EXEC}")
    string(REPLACE "`" "\\`" CALVEX_EXEC "${CALVEX_EXEC}")
    string(REPLACE "$" "\\$" CALVEX_EXEC "${CALVEX_EXEC}")
    string(REPLACE "\\" "\\\\" CALVEX_EXEC "${CALVEX_EXEC}")
    set(CALVEX_EXEC "\"${CALVEX_EXEC}\"")
endif()
string(REPLACE "%" "%%" CALVEX_EXEC "${CALVEX_EXEC}")

# The shell script: single quotes, each ' written as '\''.
set(CALVEX_SH_EXEC "${exe}")
if(CALVEX_SH_EXEC MATCHES "[^A-Za-z0-9_./+,:@=-]")
    string(REPLACE "'" "'\\''" CALVEX_SH_EXEC "${CALVEX_SH_EXEC}")
    set(CALVEX_SH_EXEC "'${CALVEX_SH_EXEC}'")
endif()

# Installs of different prefixes may run side by side: each has its own copies.
string(MD5 key "${exe}")
set(stage "${CALVEX_STAGE}/${key}")
configure_file("${CALVEX_SOURCE}/dev.calvex.Calvex.desktop.in" "${stage}/dev.calvex.Calvex.desktop"
               @ONLY)
configure_file("${CALVEX_SOURCE}/calvex-servicemenu.desktop.in" "${stage}/servicemenu/calvex.desktop"
               @ONLY)
configure_file("${CALVEX_SOURCE}/calvex-nautilus.sh.in" "${stage}/rename-with-calvex" @ONLY)

set(data "${CALVEX_DATADIR}")
if(NOT IS_ABSOLUTE "${data}")
    set(data "${CMAKE_INSTALL_PREFIX}/${data}")
endif()
file(INSTALL DESTINATION "${data}/applications" TYPE FILE FILES "${stage}/dev.calvex.Calvex.desktop")
# Dolphin runs menus from a user's own folder only when they are executable;
# under /usr (the package's prefix) they need not be, and Debian wants data
# files there not executable.
if(data MATCHES "^/usr/")
    set(menuType FILE)
else()
    set(menuType PROGRAM)
endif()
file(INSTALL DESTINATION "${data}/kio/servicemenus" TYPE ${menuType}
     FILES "${stage}/servicemenu/calvex.desktop")
file(INSTALL DESTINATION "${data}/calvex" TYPE PROGRAM FILES "${stage}/rename-with-calvex")
