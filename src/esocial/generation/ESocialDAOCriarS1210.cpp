/*
 * Turns the payments chosen in Opcoes into S-1210 events and the rows that record them.
 * LePagamentos fills Opcoes.Beneficiarios; PreencheEvento builds the event of one beneficiary in
 * memory, health plans included; GravaEvento copies that filled event into the detail rows of the
 * header, marks the source payments and saves. An event must therefore be filled before it reaches
 * GravaEvento. Log and LinhasGravadas keep growing until Limpa empties them.
 */
#include "esocial/generation/ESocialDAOCriarS1210.h"

#include <QDateTime>
#include <algorithm>

#include "app/uDMEmpresa.h"
#include "database/Conexao.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/generation/IdentificacaoDoEvento.h"
#include "esocial/generation/uClassesDAOeSocial_S1210.h"
#include "esocial/generation/uDMeSocial.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "payroll/GerarFolha.h"
#include "registers/CadEmpresa.h"
#include "reports/uDMRelatorios.h"

void TClssESocialDAOCriarS1210::Limpa() {
  Opcoes.Limpa();
  Log.clear();
  LinhasGravadas.clear();
}

// Log is appended to, so a second call without Limpa writes the earlier lines again.
void TClssESocialDAOCriarS1210::PreparaPagamentos() {
  LePagamentos();
  Log << QStringLiteral("Primeira Etapa:") << QString();
  GravaLog();
}

void TClssESocialDAOCriarS1210::LePagamentos() {
  Opcoes.Beneficiarios.clear();
  DMRelatorios().LePagamentosS1210(Opcoes);
}

void TClssESocialDAOCriarS1210::GravaLog() const {
  // Its own file: the payroll run's log stays as that run left it.
  GravaLogDaFolha(QStringLiteral("GeracaoS1210"), Log);
}

void TClssESocialDAOCriarS1210::PreencheEvento(const TeSocialS1210BenefPgto& beneficiario, const QString& perApur,
                                               TS1210CollectionItem& item) const {
  TEvtPgtos& evento = item.evtPgtos();
  evento.Sequencial = 0;
  PreencheIdentificacao(evento.ideEvento, evento.ideEmpregador);
  evento.ideEvento.perApur = perApur;
  evento.ideEvento.indGuia = QStringLiteral("1");
  evento.ideBenef.cpfBenef = RemovePontuacao(beneficiario.Funcionario.ESocial.trabalhador.cpfTrab);
  // An item filled a second time must not keep the payments of the first fill.
  evento.ideBenef.infoPgto.Limpa();
  for (const std::unique_ptr<TeSocialS1210InfoPgtoItem>& p : beneficiario.Pagamentos) {
    esS1210::TInfoPgtoItem& pagamento = evento.ideBenef.infoPgto.Novo();
    pagamento.dtPgto = p->DtPgto;
    // An empty type becomes "1" before the check, so CodigoVerificado sees a code and not an empty
    // text.
    pagamento.tpPgto = CodigoVerificado(StrToTpPgto, p->TpPgto.isEmpty() ? QStringLiteral("1") : p->TpPgto);
    pagamento.perRef = p->PerRef;
    pagamento.ideDmDev = p->IdeDmDev;
    pagamento.vrLiq = p->VrLiq.Decimal();
  }
  CopiaPlanosDeSaude(beneficiario, item);
}

// The source is read through planSaudeCriado, which may be null, and infoIRComplem() of the event
// is reached only after the early return: a beneficiary without plans leaves that group of the
// event untouched.
void TClssESocialDAOCriarS1210::CopiaPlanosDeSaude(const TeSocialS1210BenefPgto& beneficiario,
                                                   TS1210CollectionItem& item) const {
  const esS1210::TplanSaudeCollection* origem = beneficiario.infoIRComplem.planSaudeCriado();
  if (origem == nullptr || origem->Count() == 0) return;
  esS1210::TplanSaudeCollection& planos = item.evtPgtos().ideBenef.infoIRComplem().planSaude();
  planos.Limpa();
  for (qsizetype i = 0; i < origem->Count(); ++i) {
    const esS1210::TplanSaudeCollectionItem& o = origem->Item(i);
    esS1210::TplanSaudeCollectionItem& plano = planos.Novo();
    plano.cnpjOper = o.cnpjOper;
    plano.regANS = o.regANS;
    plano.vlrSaudeTit = o.vlrSaudeTit;
    const esS1210::TinfoDepSauCollection* dependentes = o.infoDepSauCriado();
    // The null test sits in the loop condition: a plan without dependants still keeps the holder's
    // values copied above.
    for (qsizetype d = 0; dependentes != nullptr && d < dependentes->Count(); ++d) {
      esS1210::TinfoDepSauCollectionItem& dependente = plano.infoDepSau().Novo();
      dependente.cpfDep = dependentes->Item(d).cpfDep;
      dependente.vlrSaudeDep = dependentes->Item(d).vlrSaudeDep;
    }
  }
}

// One row per payment, in the event's order. The values come from the filled event and not from
// the beneficiary, so rows and event agree; indResBr, which PreencheEvento does not set, is taken
// as the event holds it.
void TClssESocialDAOCriarS1210::CopiaPagamentosParaRegistro(TClssESocialDAOS1210_1& cabecalho,
                                                             TS1210CollectionItem& item) {
  cabecalho.Itens.Limpa();
  const esS1210::TInfoPgtoCollection& pagamentos = item.evtPgtos().ideBenef.infoPgto;
  for (qsizetype i = 0; i < pagamentos.Count(); ++i) {
    const esS1210::TInfoPgtoItem& p = pagamentos.Item(i);
    TClssESocialDAOS1210_2Item& registro = cabecalho.Itens.Novo();
    registro.dtPgto = p.dtPgto;
    registro.tpPgto = p.tpPgto;
    registro.indResBr = p.indResBr;
    registro.perRef = p.perRef;
    registro.ideDmDev = p.ideDmDev;
    registro.vrLiq = p.vrLiq;
  }
}

// Flattens plans and dependants into one list. A plan with two dependants and another with none
// give 2 + 1 = 3 rows. The holder's vlrSaudeTit is repeated on both rows of the first plan, so
// adding it up over the rows counts it twice.
void TClssESocialDAOCriarS1210::CopiaPlanosParaRegistro(TClssESocialDAOS1210_1& cabecalho,
                                                         TS1210CollectionItem& item) {
  cabecalho.infoIRComplem.planSaude.Limpa();
  const esS1210::TinfoIRComplem* complemento = item.evtPgtos().ideBenef.infoIRComplemCriado();
  const esS1210::TplanSaudeCollection* planos = complemento ? complemento->planSaudeCriado() : nullptr;
  for (qsizetype i = 0; planos != nullptr && i < planos->Count(); ++i) {
    const esS1210::TplanSaudeCollectionItem& plano = planos->Item(i);
    const esS1210::TinfoDepSauCollection* dependentes = plano.infoDepSauCriado();
    const qsizetype quantos = dependentes ? dependentes->Count() : 0;
    // A row per dependant; the holder's plan without dependants is one row
    // without a CPF, so the plan is not lost.
    for (qsizetype d = 0; d < std::max<qsizetype>(quantos, 1); ++d) {
      TClssESocialDAOS1210_3planSaudeItem& registro = cabecalho.infoIRComplem.planSaude.Novo();
      registro.cnpjOper = plano.cnpjOper;
      registro.regANS = plano.regANS;
      registro.vlrSaudeTit = plano.vlrSaudeTit;
      if (d < quantos) {
        registro.cpfDep = dependentes->Item(d).cpfDep;
        registro.vlrSaudeDep = dependentes->Item(d).vlrSaudeDep;
      }
    }
  }
}

// Takes each movement only if its status is still '1': the UPDATE tests and changes the row in one
// statement, so two runs cannot both take it. With movements 10, 11 and 12 where 11 is already
// '2', 10 is marked, 11 affects no row and the answer is false with 12 untried. Row 10 is then
// already changed, so the caller must hold a transaction and leave it unconfirmed on false.
bool TClssESocialDAOCriarS1210::MarcaPagamentos(const TeSocialS1210BenefPgto& beneficiario) {
  TConexao& conexao = DMDaEmpresa().ConnectionDaEmpresa();
  // Read once, so the movements of one beneficiary carry the same moment.
  const QDateTime agora = QDateTime::currentDateTime();
  for (const std::unique_ptr<TeSocialS1210InfoPgtoItem>& pagamento : beneficiario.Pagamentos)
    for (const qint32 id : pagamento->Movimentos) {
      TConsulta q = conexao.Executa(
          QStringLiteral("UPDATE MOVTO4 SET ESOCIALSTATUS = '2', ESOCIALDATASTATUS = ?, ALTERACAO = ? "
                         "WHERE IDMOVTO4 = ? AND ESOCIALSTATUS = '1'"),
          {agora.date(), agora, id});
      if (q.numRowsAffected() != 1) return false;
    }
  return true;
}

bool TClssESocialDAOCriarS1210::GravaEvento(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item,
                                            const TeSocialS1210BenefPgto& beneficiario) {
  cabecalho.Limpa();
  // The header keeps the address of the caller's item, which must stay alive while the header uses
  // it.
  cabecalho.ItemEvento = &item;
  CopiaPagamentosParaRegistro(cabecalho, item);
  if (cabecalho.Itens.Count() > 0) CopiaPlanosParaRegistro(cabecalho, item);
  cabecalho.ESocialStatus = QStringLiteral("2");
  cabecalho.ESocialDataStatus = QDate::currentDate();

  // The payments first: their rows stay locked until the header is kept, so
  // a creation running elsewhere cannot take them too.
  TTransacao naEmpresa(DMDaEmpresa().ConnectionDaEmpresa());
  // Two transactions are open from here, one on the company's connection and one for the eSocial
  // data. The early returns below leave the company's one unconfirmed.
  TGravacaoESocial noESocial(DMeSocial());
  if (!MarcaPagamentos(beneficiario)) {
    Mensagem(QStringLiteral("Atenção: os pagamentos de %1 foram levados por outra geração do S-1210 e ficam nela.")
                 .arg(item.evtPgtos().ideBenef.cpfBenef));
    return false;
  }
  cabecalho.InsereRegistro();
  // The order matters: the eSocial side is confirmed only after the header is saved, and the
  // payments only after that, so a failed save does not leave them marked as taken.
  if (!cabecalho.GravaRegistro() || !noESocial.Confirma()) return false;
  naEmpresa.Confirma();
  // The count is the header plus its details: two payments and three plan rows give linhas=6.
  LinhasGravadas << QStringLiteral("S-1210;IDS1210_1=%1;linhas=%2")
                        .arg(cabecalho.Id)
                        .arg(1 + cabecalho.Itens.Count() + cabecalho.infoIRComplem.planSaude.Count());
  return true;
}
