#include "cells/news/webnews.h"

QString webnews::GenererLienPrevisu(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                                    const QString& FileAutreLien, const QString& CheminAutreLien,
                                    int32_t NumLienLigne)
{
    (void)NumLien; (void)NumLienPage; (void)LinkWindows; (void)AutreLien; (void)FileAutreLien;
    (void)CheminAutreLien; (void)NumLienLigne;
    return QString();
}

QString webnews::GenererLienExport(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                                   const QString& FileAutreLien, const QString& CheminAutreLien,
                                   int32_t NumLienLigne, bool Statique)
{
    (void)NumLien; (void)NumLienPage; (void)LinkWindows; (void)AutreLien; (void)FileAutreLien;
    (void)CheminAutreLien; (void)NumLienLigne; (void)Statique;
    return QString();
}
