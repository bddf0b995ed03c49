#include "foundation/Programa.h"

TClssPrograma::TClssPrograma()
    : Release(QStringLiteral("0000")), DataDaVersao(QDateTime::currentDateTime()) {}

void PreencheIdentidade(TClssPrograma& programa) {
  programa.Titulo = QStringLiteral("Tovan 8.0 Gestão de Pessoal da Brisca");
  programa.NomeCurto = QStringLiteral("ZEV  ");
  programa.Versao = QStringLiteral("800A");
  programa.Release = QStringLiteral("0000");
  programa.DataDaVersao = QDateTime(QDate(2012, 12, 16), QTime(0, 0));
}
