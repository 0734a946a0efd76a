# Refuses an include from a folder to a folder beside it that its rule keeps it from: every file
# under RACINE/<folder>, for each folder of DOSSIERS, may include its own folder and, of the
# folders its includes write as PREFIXE/<folder>/, only
#   - those of PERMIS: a layer of the studio's model and the layers it stands on;
#   - or any but those of REFUSES: a kind of page object and the core, never another kind.
# Lists are separated by commas. Run as a step of a build, which goes on only when TEMOIN is
# written, and as a test (orvane_verifier_inclusions in OrvaneBuild.cmake).
#   cmake -DRACINE=.../studio -DPREFIXE=studio -DDOSSIERS=pages -DPERMIS=project,site [-DTEMOIN=file]
#         -P VerifierInclusions.cmake
#   cmake -DRACINE=.../cells -DPREFIXE=cells -DDOSSIERS=texte,news -DREFUSES=texte,news [-DTEMOIN=file]
#         -P VerifierInclusions.cmake
cmake_policy(VERSION 3.25)
set(refus FALSE)
if(DEFINED REFUSES)
  set(refus TRUE)
endif()
string(REPLACE "," ";" DOSSIERS "${DOSSIERS}")
string(REPLACE "," ";" PERMIS "${PERMIS}")
string(REPLACE "," ";" REFUSES "${REFUSES}")
get_filename_component(RACINE "${RACINE}" ABSOLUTE)
set(fautes "")
foreach(dossier IN LISTS DOSSIERS)
  file(GLOB_RECURSE fichiers LIST_DIRECTORIES false "${RACINE}/${dossier}/*.h" "${RACINE}/${dossier}/*.cpp")
  list(SORT fichiers)
  foreach(fichier IN LISTS fichiers)
    file(STRINGS "${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${PREFIXE}/")
    foreach(ligne IN LISTS lignes)
      string(REGEX MATCH "${PREFIXE}/([^/\">]+)/" _ "${ligne}")
      set(vise "${CMAKE_MATCH_1}")
      if(vise STREQUAL "" OR vise STREQUAL dossier)
        continue()
      elseif(refus)
        if(NOT vise IN_LIST REFUSES)
          continue()
        endif()
      elseif(vise IN_LIST PERMIS)
        continue()
      endif()
      file(RELATIVE_PATH nom "${RACINE}" "${fichier}")
      string(STRIP "${ligne}" ligne)
      string(APPEND fautes "  ${nom}: ${ligne}\n")
    endforeach()
  endforeach()
endforeach()
if(fautes)
  if(refus)
    message(FATAL_ERROR "a kind of ${PREFIXE}/ may include the core and its own folder, not another kind:\n${fautes}")
  endif()
  if(PERMIS)
    string(REPLACE ";" ", " permis "${PERMIS}")
  else()
    set(permis "none")
  endif()
  list(TRANSFORM DOSSIERS PREPEND "${PREFIXE}/")
  string(REPLACE ";" "/, " dossiers "${DOSSIERS}")
  message(FATAL_ERROR "${dossiers}/ may include only its own folder and the layers it stands on "
                      "(${permis}):\n${fautes}")
endif()
if(TEMOIN)
  file(TOUCH "${TEMOIN}")
endif()
