#include "payroll/RescisoesDoMes.h"

#include "database/Conexao.h"
#include "foundation/Datas.h"
#include "payroll/MovtoFuncionarioCtrl.h"

namespace {

// The dismissal's month as "AAAAMM", beside the competence of the
// termination's entries: both texts, compared in the engine.
const char* const kNoMesDoDesligamento =
    "CAST(EXTRACT(YEAR FROM TDD.DESLIGAMENTODTDESLIG) * 100 + EXTRACT(MONTH FROM TDD.DESLIGAMENTODTDESLIG) AS "
    "VARCHAR(6)) = SUBSTRING(RDD.COMPETENCIA FROM 1 FOR 6)";

}  // namespace

std::vector<TRescisaoDoMes> RescisoesCalculadasDoMes(TConexao& conexaoDaEmpresa, const QString& competencia) {
  TConsulta q = conexaoDaEmpresa.Executa(
      QStringLiteral("SELECT TDD.IDFUNCIONARIO, TDD.CODIGO, TDD.DESLIGAMENTODTDESLIG, "
                     "(SELECT COUNT(*) FROM MOVTO1 N WHERE N.IDFUNCIONARIO = TDD.IDFUNCIONARIO AND N.COMPETENCIA = "
                     "RDD.COMPETENCIA AND N.TIPOMOVTO = ?) FROM TRABALHADOR TDD JOIN MOVTO1 RDD ON "
                     "RDD.IDFUNCIONARIO = TDD.IDFUNCIONARIO WHERE RDD.COMPETENCIA = ? AND RDD.TIPOMOVTO = ? AND ") +
          QString::fromLatin1(kNoMesDoDesligamento) +
          QStringLiteral(" GROUP BY TDD.IDFUNCIONARIO, TDD.CODIGO, TDD.DESLIGAMENTODTDESLIG, RDD.COMPETENCIA "
                         "ORDER BY TDD.CODIGO"),
      {TextoDoTipo(TTipoMovimento::Normal), competencia, TextoDoTipo(TTipoMovimento::Rescisao)});
  std::vector<TRescisaoDoMes> rescisoes;
  while (q.next()) {
    TRescisaoDoMes r;
    r.IdFuncionario = q.value(0).toInt();
    r.Codigo = q.value(1).toString().trimmed();
    r.Desligamento = q.value(2).toDate();
    r.ComMesNormal = q.value(3).toInt() > 0;
    rescisoes.push_back(r);
  }
  return rescisoes;
}

std::optional<TRescisaoDoMes> RescisaoCalculadaNoMes(TClssMovtoFuncionarioCtrl& ctrl) {
  TClssCompetencia& competencia = ctrl.Competencia();
  const QDate desligamento = ctrl.Modelo->Funcionario.Rescisao.DataDesligamento;
  const QDate inicio = competencia.DataInicial;
  if (!inicio.isValid() || !desligamento.isValid() || desligamento < inicio ||
      desligamento > UltimoDiaDoMes(inicio) || competencia.MovtoR.Lancamentos.empty())
    return std::nullopt;
  TRescisaoDoMes r;
  r.IdFuncionario = ctrl.IdFuncionario();
  r.Codigo = ctrl.Modelo->Funcionario.Codigo.trimmed();
  r.Desligamento = desligamento;
  r.ComMesNormal = !competencia.MovtoN.Lancamentos.empty();
  return r;
}

QString MotivoDaRescisaoCalculada(const QDate& desligamento) {
  return QStringLiteral("desligado em ") + desligamento.toString(QStringLiteral("dd/MM/yyyy")) +
         QStringLiteral(" (rescisão calculada)");
}

QString MesNormalDeixadoDeFora(const TRescisaoDoMes& rescisao, const QString& competencia) {
  return QStringLiteral("Funcionario %1: folha normal de %2/%3 deixada de fora: %4")
      .arg(rescisao.Codigo, competencia.mid(4, 2), competencia.left(4), MotivoDaRescisaoCalculada(rescisao.Desligamento));
}

QStringList MesesNormaisDeixadosDeFora(TConexao& conexaoDaEmpresa, const QString& competencia) {
  QStringList linhas;
  for (const TRescisaoDoMes& r : RescisoesCalculadasDoMes(conexaoDaEmpresa, competencia))
    if (r.ComMesNormal) linhas << MesNormalDeixadoDeFora(r, competencia);
  return linhas;
}

QString ComRescisaoCalculadaNoMes(const QString& idFuncionario, const QString& competencia, QVariantList& parametros) {
  parametros << TextoDoTipo(TTipoMovimento::Rescisao);
  return QStringLiteral("EXISTS (SELECT 1 FROM MOVTO1 RDD JOIN TRABALHADOR TDD ON TDD.IDFUNCIONARIO = "
                        "RDD.IDFUNCIONARIO WHERE RDD.IDFUNCIONARIO = %1 AND RDD.COMPETENCIA = %2 AND "
                        "RDD.TIPOMOVTO = ? AND ")
             .arg(idFuncionario, competencia) +
         QString::fromLatin1(kNoMesDoDesligamento) + QLatin1Char(')');
}

QString ForaDoMesNormalDoDesligado(const QString& movto1, QVariantList& parametros) {
  parametros << TextoDoTipo(TTipoMovimento::Normal);
  return QStringLiteral("NOT (%1.TIPOMOVTO = ? AND ").arg(movto1) +
         ComRescisaoCalculadaNoMes(movto1 + QStringLiteral(".IDFUNCIONARIO"), movto1 + QStringLiteral(".COMPETENCIA"),
                                   parametros) +
         QLatin1Char(')');
}

QString ForaDoPagamentoNormalDoDesligado(const QString& movto4, QVariantList& parametros) {
  // The payment's reference period "AAAA-MM" is the competence it pays.
  return QStringLiteral("NOT (%1.DETPGTOFL_IDEDMDEV = 'N' AND ").arg(movto4) +
         ComRescisaoCalculadaNoMes(movto4 + QStringLiteral(".IDFUNCIONARIO"),
                                   QStringLiteral("REPLACE(%1.DETPGTOFL_PERREF, '-', '')").arg(movto4), parametros) +
         QLatin1Char(')');
}
