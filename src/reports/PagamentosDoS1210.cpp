// The report data module's gathering of the S-1210: the month's payments
// waiting for the eSocial and the workers' health plans.
#include "reports/PagamentosDoS1210.h"

#include <QHash>
#include <QStringList>
#include <limits>
#include <unordered_map>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Textos.h"
#include "payroll/RescisoesDoMes.h"
#include "reports/uDMRelatorios.h"

void TClssOpcoesCriarS1210ESocial::Limpa() {
  DataInicial = PrimeiroDiaDoMes(DataAtual);
  DataFinal = UltimoDiaDoMes(DataAtual);
  Competencia = DataFinal.toString(QStringLiteral("yyyyMMdd")).left(6);
  Beneficiarios.clear();
}

namespace {

Moeda MoedaDoBanco(const QVariant& valor) { return Moeda::DeTexto(valor.toString()).value_or(Moeda()); }

// A plan row of MOVTO5PLANOSAUDE as the S-1210 takes it.
struct TLinhaDePlano {
  QString Cnpj;  // digits
  QString RegANS;
  Moeda ValorDoTitular;
  QString CpfDep;  // digits; empty on the holder's own row
  Moeda ValorDoDependente;
};

// Every worker's plan rows of the competence (of one worker when `idFuncionario`
// is above 0), by worker, each in the rows' order: one read for the whole
// run. A read that fails is shown; the rows read so far stay.
std::unordered_map<qint32, std::vector<TLinhaDePlano>> LePlanosDaCompetencia(const QString& competencia,
                                                                            qint32 idFuncionario) {
  std::unordered_map<qint32, std::vector<TLinhaDePlano>> planos;
  QString sql = QStringLiteral(
      "SELECT M.IDFUNCIONARIO, P.CPF_CNPJ, P.REGANS, M.VRPGTIT, F.CPFDEP, M.VLRPGDEP FROM MOVTO5PLANOSAUDE M "
      "LEFT JOIN PARTICIPANTES P ON P.IDPARTICIPANTE = M.IDPARTICIPANTE "
      "LEFT JOIN FILHOS F ON F.IDFILHO = M.IDFILHO WHERE M.COMPETENCIA = ?");
  QVariantList parametros{competencia};
  if (idFuncionario > 0) {
    sql += QStringLiteral(" AND M.IDFUNCIONARIO = ?");
    parametros << idFuncionario;
  }
  sql += QStringLiteral(" ORDER BY M.IDFUNCIONARIO, M.IDMOVTO5PLANOSAUDE");
  try {
    TConsulta consulta = DMDaEmpresa().ConnectionDaEmpresa().Executa(sql, parametros);
    while (consulta.next()) {
      if (consulta.value(0).isNull()) continue;
      planos[consulta.value(0).toInt()].push_back({RemovePontuacao(consulta.value(1).toString()),
                                                   consulta.value(2).toString().trimmed(),
                                                   MoedaDoBanco(consulta.value(3)),
                                                   RemovePontuacao(consulta.value(4).toString()),
                                                   MoedaDoBanco(consulta.value(5))});
    }
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
  }
  return planos;
}

// The worker's plan rows: one plan per operator (its CNPJ's digits) and ANS
// registration, the holder's amount from its first row, a dependant per row
// that names one.
void PoePlanosDeSaude(const std::vector<TLinhaDePlano>& linhas, esS1210::TplanSaudeCollection& planos) {
  for (const TLinhaDePlano& linha : linhas) {
    esS1210::TplanSaudeCollectionItem* plano = nullptr;
    for (qsizetype i = 0; i < planos.Count(); ++i)
      if (planos.Item(i).cnpjOper == linha.Cnpj && planos.Item(i).regANS == linha.RegANS) plano = &planos.Item(i);
    if (plano == nullptr) {
      plano = &planos.Novo();
      plano->cnpjOper = linha.Cnpj;
      plano->regANS = linha.RegANS;
      plano->vlrSaudeTit = linha.ValorDoTitular.Decimal();
    }
    // The holder's own row names no dependant: the plan stands without one.
    if (linha.CpfDep.isEmpty()) continue;
    esS1210::TinfoDepSauCollectionItem& dependente = plano->infoDepSau().Novo();
    dependente.cpfDep = linha.CpfDep;
    dependente.vlrSaudeDep = linha.ValorDoDependente.Decimal();
  }
}

}  // namespace

void TDMRelatorios::LePagamentosS1210(TClssOpcoesCriarS1210ESocial& opcoes) {
  LePagamentosS1210(opcoes, std::numeric_limits<std::size_t>::max(), {});
}

void TDMRelatorios::LePagamentosS1210(TClssOpcoesCriarS1210ESocial& opcoes, std::size_t janela,
                                      const std::function<void()>& aCadaJanela) {
  opcoes.Beneficiarios.clear();
  // The payments dated in the period asked for, whatever month the payments
  // screen shows; a row already taken by an event (any status but "1") is
  // never taken again.
  const QString colunas = QStringLiteral(
      "SELECT IDMOVTO4, IDFUNCIONARIO, INFOPGTO_DTPGTO, INFOPGTO_TPPGTO, DETPGTOFL_PERREF, DETPGTOFL_IDEDMDEV, "
      "DETPGTOFL_VRLIQ");
  QString sql = QStringLiteral(" FROM MOVTO4 P WHERE INFOPGTO_DTPGTO BETWEEN ? AND ? AND ESOCIALSTATUS = '1'");
  QVariantList parametros{opcoes.DataInicial, opcoes.DataFinal};
  if (opcoes.IdFuncionario > 0) {
    sql += QStringLiteral(" AND IDFUNCIONARIO = ?");
    parametros << opcoes.IdFuncionario;
  }
  // A worker dismissed in a month is paid by his termination: the normal
  // payment an older base keeps beside it is not sent, and is named.
  QVariantList doDesligado;
  const QString normalDoDesligado = ForaDoPagamentoNormalDoDesligado(QStringLiteral("P"), doDesligado);
  QStringList deixados;
  TConsulta fora = DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("SELECT T.CODIGO, P.DETPGTOFL_PERREF, T.DESLIGAMENTODTDESLIG FROM (") + colunas + sql +
          QStringLiteral(") Q JOIN MOVTO4 P ON P.IDMOVTO4 = Q.IDMOVTO4 JOIN TRABALHADOR T ON T.IDFUNCIONARIO = "
                         "P.IDFUNCIONARIO WHERE NOT ") +
          normalDoDesligado + QStringLiteral(" ORDER BY T.CODIGO"),
      parametros + doDesligado);
  while (fora.next()) {
    TRescisaoDoMes r;
    r.Codigo = fora.value(0).toString().trimmed();
    r.Desligamento = fora.value(2).toDate();
    deixados << MesNormalDeixadoDeFora(r, fora.value(1).toString().remove(QLatin1Char('-')));
  }
  if (!deixados.isEmpty()) AvisoAoUsuario(deixados.join(QLatin1Char('\n')));
  sql += QStringLiteral(" AND ") + normalDoDesligado +
         QStringLiteral(" ORDER BY CPFBENEF, INFOPGTO_DTPGTO, DETPGTOFL_IDEDMDEV, IDMOVTO4");
  parametros << doDesligado;
  std::vector<TLinhaDePagamentoS1210> linhas;
  // The beneficiary's CPF is all the event takes of his register row: read
  // with his payments, not his whole row sought in the register and read
  // with everything it points to, once per beneficiary.
  QHash<qint32, QString> cpfs;
  TConsulta consulta = DMDaEmpresa().ConnectionDaEmpresa().Executa(
      colunas + QStringLiteral(", (SELECT T.CPFTRAB FROM TRABALHADOR T WHERE T.IDFUNCIONARIO = P.IDFUNCIONARIO)") +
          sql,
      parametros);
  while (consulta.next()) {
    TLinhaDePagamentoS1210 l;
    l.Id = consulta.value(0).toInt();
    l.IdFuncionario = consulta.value(1).isNull() ? 0 : consulta.value(1).toInt();
    l.DtPgto = consulta.value(2).toDate();
    l.TpPgto = consulta.value(3).toString().trimmed();
    l.PerRef = consulta.value(4).toString().trimmed();
    l.IdeDmDev = consulta.value(5).toString().trimmed();
    l.VrLiq = MoedaDoBanco(consulta.value(6));
    if (l.IdFuncionario > 0 && !consulta.value(7).isNull())
      cpfs.insert(l.IdFuncionario, SemBrancosNoFim(consulta.value(7).toString()));
    linhas.push_back(l);
  }

  const std::unordered_map<qint32, std::vector<TLinhaDePlano>> planos =
      linhas.empty() ? std::unordered_map<qint32, std::vector<TLinhaDePlano>>()
                     : LePlanosDaCompetencia(opcoes.Competencia, opcoes.IdFuncionario);
  QStringList semTrabalhador;
  std::size_t linha = 0;
  while (linha < linhas.size()) {
    auto beneficiario = std::make_unique<TeSocialS1210BenefPgto>();
    const qint32 id = linhas[linha].IdFuncionario;
    beneficiario->CpfTrab = cpfs.value(id);
    const qint32 primeira = linhas[linha].Id;
    LePagamentosDoBeneficiario(linhas, linha, *beneficiario);
    // Without the worker the event has no CPF, and the schema would refuse
    // it together with every other event of the generation.
    if (RemovePontuacao(beneficiario->CpfTrab).isEmpty()) {
      semTrabalhador << QString::number(primeira);
      continue;
    }
    if (const auto doTrabalhador = planos.find(id); doTrabalhador != planos.end())
      PoePlanosDeSaude(doTrabalhador->second, beneficiario->infoIRComplem.planSaude());
    opcoes.Beneficiarios.push_back(std::move(beneficiario));
    if (opcoes.Beneficiarios.size() >= janela && aCadaJanela) aCadaJanela();
  }
  if (!semTrabalhador.isEmpty())
    AvisoAoUsuario(
        QStringLiteral("Atenção: pagamentos sem trabalhador com CPF no cadastro não entram no S-1210 (IDMOVTO4 ") +
        semTrabalhador.join(QStringLiteral(", ")) + QStringLiteral(")."));
}

void TDMRelatorios::LePagamentosDoBeneficiario(const std::vector<TLinhaDePagamentoS1210>& linhas,
                                               std::size_t& linha, TeSocialS1210BenefPgto& beneficiario) {
  const qint32 idFuncionario = linhas[linha].IdFuncionario;
  TeSocialS1210InfoPgtoItem* anterior = nullptr;
  for (; linha < linhas.size() && linhas[linha].IdFuncionario == idFuncionario; ++linha) {
    const TLinhaDePagamentoS1210& l = linhas[linha];
    // One date and one statement is one payment: rows typed in parts are
    // summed, never reduced to the last part.
    if (anterior != nullptr && anterior->DtPgto == l.DtPgto && anterior->IdeDmDev == l.IdeDmDev) {
      anterior->VrLiq += l.VrLiq;
      anterior->Movimentos << l.Id;
      continue;
    }
    auto pagamento = std::make_unique<TeSocialS1210InfoPgtoItem>();
    pagamento->DtPgto = l.DtPgto;
    pagamento->TpPgto = l.TpPgto;
    pagamento->PerRef = l.PerRef;
    pagamento->IdeDmDev = l.IdeDmDev;
    pagamento->VrLiq = l.VrLiq;
    pagamento->Movimentos << l.Id;
    anterior = pagamento.get();
    beneficiario.Pagamentos.push_back(std::move(pagamento));
  }
}
