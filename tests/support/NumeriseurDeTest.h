#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Points SANE, for the whole test program, at a configuration folder of its own that enables
// only the "test" backend: its two devices "test:0" and "test:1" make up an 80 × 100 mm page at
// 50 dpi (157 × 196 pixels) of the picture given, and no network or USB backend is asked. SANE
// takes the folder once per process but reads the device's settings at each start, so every
// test that scans calls this first with the settings it wants.
inline void ActiverNumeriseurDeTest(const QByteArray& image = "Solid white", bool troisPassages = false,
                                    int profondeur = 8)
{
    static QTemporaryDir dossier;
    static const bool dll = [] {
        QFile fichier(dossier.filePath(QStringLiteral("dll.conf")));
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write("test\n") < 0)
            return false;
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(dossier.path()));
        return true;
    }();
    Q_UNUSED(dll);
    QFile test(dossier.filePath(QStringLiteral("test.conf")));
    if (!test.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    test.write("number_of_devices 2\nmode Gray\nhand-scanner false\nthree-pass-order RGB\n"
               "resolution_min 1.0\nresolution_max 1200.0\nresolution_quant 1.0\nresolution 50.0\n"
               "geometry_min 0.0\ngeometry_max 200.0\ngeometry_quant 1.0\n"
               "tl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n");
    test.write("depth " + QByteArray::number(profondeur) + "\n");
    test.write(QByteArray("three-pass ") + (troisPassages ? "true" : "false") + "\n");
    test.write("test-picture \"" + image + "\"\n");
}
