# Parsing Qt's headers costs most of the compile time of a typical source file
# of the libraries here, more than compiling the file's own code. Each list
# below is precompiled once by the target named with it, and the targets built
# with the same compile flags reuse that one precompiled header rather than
# making their own.
#
# A source file still includes what it uses: the lists only make the first
# include cheap. Each list holds headers most of its targets' files include.

set(QUINTOK_PCH_CORE <algorithm> <array> <functional> <memory> <optional> <string> <vector>
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QProcess>
  <QStandardPaths> <QString> <QStringList> <QThread>)
set(QUINTOK_PCH_WIDGETS ${QUINTOK_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QImage>
  <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QPainter>
  <QPushButton> <QWidget>)
set(QUINTOK_PCH_GTEST <gtest/gtest.h>)

# quintok_pch(OWNER HEADERS... [USERS targets...]): OWNER precompiles the
# headers, each USER reuses OWNER's result. Users must be built with OWNER's
# compile flags and definitions that the headers read.
function(quintok_pch owner)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USERS")
  if(NOT QUINTOK_PCH)
    return()
  endif()
  if(arg_HEADERS)
    target_precompile_headers(${owner} PRIVATE ${arg_HEADERS})
  endif()
  foreach(user IN LISTS arg_USERS)
    target_precompile_headers(${user} REUSE_FROM ${owner})
  endforeach()
endfunction()
