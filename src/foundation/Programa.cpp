#include "foundation/Programa.h"

#include "foundation/EdicaoDoPrograma.h"

TClssPrograma::TClssPrograma()
    : Release(QStringLiteral("0000")), DataDaVersao(QDateTime::currentDateTime()) {}

void PreencheIdentidade(TClssPrograma& programa) {
  const TEdicaoDoPrograma& edicao = Edicao();
  programa.Titulo = edicao.Titulo;
  programa.NomeCurto = edicao.NomeCurto;
  programa.Versao = edicao.Versao;
  programa.Release = edicao.Release;
  programa.DataDaVersao = QDateTime(edicao.DataDaIdentidade, QTime(0, 0));
}
