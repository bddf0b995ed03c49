#include "FaixasCopiadas.h"

#include "EmpresaTemporaria.h"

TCopiaDeFaixas CopiaDeFaixas(const QDate& origem, const QDate& destino, int deslocamento, int semTipo) {
  TCopiaDeFaixas copia{QStringLiteral("INSERT INTO TABELA1 (IDTABELA1, DATA, TIPO, FAIXA, TETO, PERCENTUAL, DEDUCAO, "
                                      "DEPENDENTE, TETOFINAL) SELECT IDTABELA1 + CAST(? AS INTEGER), CAST(? AS DATE), "
                                      "TIPO, FAIXA, TETO, PERCENTUAL, DEDUCAO, DEPENDENTE, TETOFINAL FROM TABELA1 "
                                      "WHERE DATA = ?"),
                       {deslocamento, destino, origem}};
  if (semTipo != 0) {
    copia.sql += QStringLiteral(" AND TIPO <> ?");
    copia.parametros << semTipo;
  }
  return copia;
}

void CopiaFaixasNoArquivo(const QString& arquivo, const QDate& origem, const QDate& destino, int deslocamento,
                          int semTipo) {
  const TCopiaDeFaixas copia = CopiaDeFaixas(origem, destino, deslocamento, semTipo);
  ConsultaNoArquivo(arquivo, copia.sql, copia.parametros);
}
