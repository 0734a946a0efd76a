#pragma once

#include <QString>
#include <QStringList>

// Records, while one lives, what the process asks of the disk: the files and folders flushed one
// by one (fsync, fdatasync; by the path their descriptor names, a temporary file's included), the
// file systems flushed whole (syncfs) and the folders listed (opendir). The calls still go
// through; the program's own calls are seen because the test program defines these functions.
class AppelsSystemeDeTest
{
public:
    AppelsSystemeDeTest();
    ~AppelsSystemeDeTest();
    AppelsSystemeDeTest(const AppelsSystemeDeTest&) = delete;
    AppelsSystemeDeTest& operator=(const AppelsSystemeDeTest&) = delete;

    // The paths flushed one by one, in order; with a folder, only those at or below it.
    QStringList Flushes(const QString& dossier = QString()) const;
    int FlushesDeSysteme() const;
    // The folders listed, in order, each as the program named it.
    QStringList Listes() const;
    // What is recorded is forgotten.
    void Effacer();
};
