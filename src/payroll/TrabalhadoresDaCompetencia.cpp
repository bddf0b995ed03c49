#include "payroll/TrabalhadoresDaCompetencia.h"

#include <QSet>

#include "database/Conexao.h"

std::vector<TTrabalhadorDaCompetencia> ListaTrabalhadoresDaCompetencia(
    TConexao& conexaoDaEmpresa, const QString& competencia, const std::function<void(const QString&)>& aoAvisar) {
  std::vector<TTrabalhadorDaCompetencia> trabalhadores;
  TConsulta q = conexaoDaEmpresa.Executa(
      QStringLiteral("SELECT M.IDFUNCIONARIO, T.IDFUNCIONARIO, T.CODIGO, T.NOME FROM MOVTO2 M "
                     "LEFT JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                     "WHERE M.COMPETENCIA = ? ORDER BY T.CODIGO, M.IDMOVTO2"),
      {competencia});
  QSet<QString> codigos;
  while (q.next()) {
    if (q.value(1).isNull()) {
      if (aoAvisar)
        aoAvisar(QStringLiteral("Atenção: trabalhador nao identificado e não vai ser incluído!") +
                 (q.value(0).isNull() ? QString() : q.value(0).toString()));
      continue;
    }
    const QString codigo = q.value(2).toString();
    if (codigos.contains(codigo)) continue;
    codigos.insert(codigo);
    trabalhadores.push_back({q.value(1).toInt(), codigo, q.value(3).toString()});
  }
  return trabalhadores;
}

QString CondicaoDosTrabalhadoresDoMes(const QString& inicio, const QString& fim) {
  return QStringLiteral("T.ADMISSAO <= %2 AND (T.DESLIGAMENTODTDESLIG >= %1 OR T.DESLIGAMENTODTDESLIG < DATE "
                        "'1900-01-01' OR T.DESLIGAMENTODTDESLIG IS NULL)")
      .arg(inicio, fim);
}
