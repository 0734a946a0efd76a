# Run by ctest as it reads the test list: makes one ctest test of each test of a test program,
# named as GoogleTest names it, labelled with the program and the test's file (its path under
# tests/, without extension). The list is kept beside the program and made again only when the
# program is newer, so ctest runs each program once to list it and never at build time.
#
# A test still running after 20 minutes is stopped and fails: a hang must not hold the whole run.
#
# Set by the caller: PROGRAMME (the test program), LISTE (the kept list), SOURCES (tests/ in the
# source tree), DOSSIER (where the tests run), LANCEUR (a command that runs each test, or empty).

if(NOT EXISTS "${LISTE}" OR "${PROGRAMME}" IS_NEWER_THAN "${LISTE}" OR CMAKE_CURRENT_LIST_FILE IS_NEWER_THAN "${LISTE}")
  get_filename_component(groupe "${PROGRAMME}" NAME)
  set(json "${LISTE}.json")
  execute_process(
    COMMAND "${PROGRAMME}" --gtest_list_tests "--gtest_output=json:${json}"
    WORKING_DIRECTORY "${DOSSIER}"
    RESULT_VARIABLE resultat
    OUTPUT_VARIABLE sortie
    ERROR_VARIABLE sortie
    TIMEOUT 120)
  if(NOT resultat EQUAL 0 OR NOT EXISTS "${json}")
    message(FATAL_ERROR "${PROGRAMME} could not list its tests (${resultat}):\n${sortie}")
  endif()
  file(READ "${json}" tout)
  set(commande "[==[${PROGRAMME}]==]")
  if(LANCEUR)
    set(commande "[==[${LANCEUR}]==] ${commande}")
  endif()
  set(lignes "")
  string(JSON nombreSuites LENGTH "${tout}" testsuites)
  math(EXPR derniereSuite "${nombreSuites} - 1")
  foreach(i RANGE ${derniereSuite})
    # Each suite is read apart, so that each look-up parses a suite rather than the whole list.
    string(JSON suite GET "${tout}" testsuites ${i})
    string(JSON nomSuite GET "${suite}" name)
    string(JSON nombreTests LENGTH "${suite}" testsuite)
    math(EXPR dernierTest "${nombreTests} - 1")
    foreach(j RANGE ${dernierTest})
      string(JSON nomTest GET "${suite}" testsuite ${j} name)
      string(JSON fichier GET "${suite}" testsuite ${j} file)
      # A compiler cache with a base folder compiles from relative paths, which start at the top
      # of the build tree (the parent of DOSSIER).
      if(NOT IS_ABSOLUTE "${fichier}")
        get_filename_component(fichier "${fichier}" ABSOLUTE BASE_DIR "${DOSSIER}/..")
      endif()
      file(RELATIVE_PATH etiquette "${SOURCES}" "${fichier}")
      string(REGEX REPLACE "\\.[^./]*$" "" etiquette "${etiquette}")
      set(nom "${nomSuite}.${nomTest}")
      string(APPEND lignes
        "add_test([==[${nom}]==] ${commande} [==[--gtest_filter=${nom}]==])\n"
        "set_tests_properties([==[${nom}]==] PROPERTIES LABELS [==[${groupe};${etiquette}]==]"
        " WORKING_DIRECTORY [==[${DOSSIER}]==] TIMEOUT 1200 SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
    endforeach()
  endforeach()
  file(WRITE "${LISTE}" "${lignes}")
  file(REMOVE "${json}")
endif()
include("${LISTE}")
