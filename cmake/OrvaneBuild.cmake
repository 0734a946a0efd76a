# How the project's targets are built: shared project libraries, a fast linker, headers that
# nearly every file includes compiled once per target, and lighter flags for test code.

# The project libraries are shared: the studio, each test program and each benchmark load them
# instead of copying them, so that a program links in seconds whatever the number of tests.
set(BUILD_SHARED_LIBS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Installed, the studio finds its libraries in their own folder, and each library its siblings.
set(ORVANE_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/orvane-studio")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${ORVANE_INSTALL_LIBDIR};$ORIGIN")

# Debian's mold, else lld, where installed; the system linker otherwise.
find_program(ORVANE_MOLD mold)
find_program(ORVANE_LLD ld.lld)
if(ORVANE_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(ORVANE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# At a program's start the dynamic loader looks each symbol a library binds up in the libraries
# loaded, in the order the program names them, until one has it: a library late in that order
# costs a long walk for each of its own symbols. A program names first those whose symbols are
# looked up most (OpenSSL's crypto binds thousands of its own, then SQLite, Qt Core, the C++ and
# C libraries), which takes a fifth off the loader's lookups.
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,--push-state,--no-as-needed,-lcrypto,-lsqlite3,-lQt6Core,-lstdc++,-lc,--pop-state>")

# Headers that nearly every file includes. The model set stays free of Qt Widgets; the window set
# adds the widgets most windows use; the test set adds GoogleTest and Qt Test.
set(ORVANE_PCH_MODELE
  <algorithm> <cmath> <cstdint> <functional> <memory> <optional> <vector>
  <QDir> <QFile> <QFileInfo> <QHash> <QList> <QRegularExpression> <QString> <QStringList>
  <QUrl> <QVariant>)
set(ORVANE_PCH_FENETRES ${ORVANE_PCH_MODELE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QLabel> <QLineEdit>
  <QPushButton> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(ORVANE_PCH_TESTS ${ORVANE_PCH_FENETRES}
  <QTemporaryDir> <QTest> <gtest/gtest.h>)

# Every target's files are compiled eight at a time, each batch one translation unit: the headers
# they share are read once per batch rather than once per file. Loading a precompiled header costs
# a file seconds of page faults, about what compiling the file itself costs, so a build of single
# files spent nearly half its time reading headers. A file-local helper therefore has a name of
# its own within its library. Test programs set their batches themselves.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Making a precompiled header costs about what a batch costs, so each kind is made once. The
# libraries share theirs, made by a target of its own without any export macro: the compiler
# refuses a header made under another library's export macro, but takes one made before any, the
# macros a library adds being unknown to these headers. The test programs, built with the same
# flags, share the first one's.
set(orvane_pch_source "${CMAKE_BINARY_DIR}/orvane_pch.cpp")
file(CONFIGURE OUTPUT "${orvane_pch_source}" CONTENT "// Only the precompiled header of its target is made.\n")
function(orvane_pch_commun kind)
  set(cible orvane_pch_${kind})
  add_library(${cible} OBJECT "${orvane_pch_source}")
  target_link_libraries(${cible} PRIVATE ${ARGN})
  set_target_properties(${cible} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_precompile_headers(${cible} PRIVATE ${ORVANE_PCH_${kind}})
  set_property(GLOBAL PROPERTY ORVANE_PCH_${kind}_CIBLE ${cible})
endfunction()
orvane_pch_commun(MODELE Qt6::Core Qt6::Gui)
orvane_pch_commun(FENETRES Qt6::Widgets Qt6::WebEngineWidgets Qt6::OpenGLWidgets)

# Precompiles the headers of one kind (MODELE, FENETRES or TESTS) for a target. The compiler maps
# a precompiled header and writes into most of its pages, each write a page copy and a flush of
# the address cache: seconds of system time for a file that uses none of it. The moc file of a
# target whose headers declare no window is empty or nearly, so it is compiled without the
# header; a window library's moc file compiles its windows and keeps it.
function(orvane_precompile target kind)
  get_property(premiere GLOBAL PROPERTY ORVANE_PCH_${kind}_CIBLE)
  if(premiere)
    target_precompile_headers(${target} REUSE_FROM ${premiere})
  else()
    target_precompile_headers(${target} PRIVATE ${ORVANE_PCH_${kind}})
    set_property(GLOBAL PROPERTY ORVANE_PCH_${kind}_CIBLE ${target})
  endif()
  if(NOT kind STREQUAL "FENETRES")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Test code is compiled lighter than the libraries it tests: what a test catches lies in the
# libraries' code, built as shipped; the tests' own code needs only line tables for a backtrace.
# In a unity batch each test file is included, so the compiler takes a fixture of a file's
# anonymous namespace for a header's type and warns about the tests derived from it: that warning
# is off for tests.
set(ORVANE_TEST_FLAGS -O1 -g1 -Wno-subobject-linkage)

# Checks the includes of the folders DOSSIERS of RACINE, which the includes write PREFIXE/<folder>/,
# against a rule: PERMIS, the folders each may include beside its own, or REFUSES, the folders
# none may include but its own (cmake/VerifierInclusions.cmake). The check is the test NOM and,
# with CIBLE, a step of that target's build, which goes on only when the check passes.
set(ORVANE_VERIFIER_INCLUSIONS "${CMAKE_CURRENT_LIST_DIR}/VerifierInclusions.cmake")
function(orvane_verifier_inclusions nom)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CIBLE;RACINE;PREFIXE;COMMENTAIRE" "DOSSIERS;PERMIS;REFUSES")
  string(REPLACE ";" "," dossiers "${arg_DOSSIERS}")
  set(verifier ${CMAKE_COMMAND} -DRACINE=${arg_RACINE} -DPREFIXE=${arg_PREFIXE} -DDOSSIERS=${dossiers})
  if(DEFINED arg_REFUSES)
    string(REPLACE ";" "," refuses "${arg_REFUSES}")
    list(APPEND verifier -DREFUSES=${refuses})
  else()
    string(REPLACE ";" "," permis "${arg_PERMIS}")
    list(APPEND verifier -DPERMIS=${permis})
  endif()
  set(script ${ORVANE_VERIFIER_INCLUSIONS})
  if(arg_CIBLE)
    set(fichiers "")
    foreach(dossier IN LISTS arg_DOSSIERS)
      file(GLOB_RECURSE trouves CONFIGURE_DEPENDS ${arg_RACINE}/${dossier}/*.h ${arg_RACINE}/${dossier}/*.cpp)
      list(APPEND fichiers ${trouves})
    endforeach()
    set(temoin ${CMAKE_CURRENT_BINARY_DIR}/${nom}.txt)
    add_custom_command(OUTPUT ${temoin} COMMAND ${verifier} -DTEMOIN=${temoin} -P ${script}
                       DEPENDS ${fichiers} ${script} COMMENT "${arg_COMMENTAIRE}" VERBATIM)
    add_custom_target(${nom} DEPENDS ${temoin})
    add_dependencies(${arg_CIBLE} ${nom})
  endif()
  add_test(NAME ${nom} COMMAND ${verifier} -P ${script})
  set_tests_properties(${nom} PROPERTIES LABELS couches)
endfunction()
