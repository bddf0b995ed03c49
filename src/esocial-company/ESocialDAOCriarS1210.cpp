#include "esocial-company/ESocialDAOCriarS1210.h"

#include <QDateTime>
#include <algorithm>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial-company/IdentificacaoDoEvento.h"
#include "esocial-company/uClassesDAOeSocial_S1210.h"
#include "esocial-company/uDMeSocial.h"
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
  evento.ideBenef.infoPgto.Limpa();
  for (const std::unique_ptr<TeSocialS1210InfoPgtoItem>& p : beneficiario.Pagamentos) {
    esS1210::TInfoPgtoItem& pagamento = evento.ideBenef.infoPgto.Novo();
    pagamento.dtPgto = p->DtPgto;
    pagamento.tpPgto = CodigoVerificado(StrToTpPgto, p->TpPgto.isEmpty() ? QStringLiteral("1") : p->TpPgto);
    pagamento.perRef = p->PerRef;
    pagamento.ideDmDev = p->IdeDmDev;
    pagamento.vrLiq = p->VrLiq.Decimal();
  }
  CopiaPlanosDeSaude(beneficiario, item);
}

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
    for (qsizetype d = 0; dependentes != nullptr && d < dependentes->Count(); ++d) {
      esS1210::TinfoDepSauCollectionItem& dependente = plano.infoDepSau().Novo();
      dependente.cpfDep = dependentes->Item(d).cpfDep;
      dependente.vlrSaudeDep = dependentes->Item(d).vlrSaudeDep;
    }
  }
}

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

bool TClssESocialDAOCriarS1210::MarcaPagamentos(const TeSocialS1210BenefPgto& beneficiario) {
  TConexao& conexao = DMDaEmpresa().ConnectionDaEmpresa();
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

qint32 TClssESocialDAOCriarS1210::CabecalhoEsperando(const TEvtPgtos& evento) {
  TConsulta q = DMeSocial().ConnectionESocial().Executa(
      QStringLiteral("SELECT IDS1210_1 FROM S1210_1 WHERE CPFBENEF = ? AND PERAPUR = ? AND ESOCIALSTATUS IN ('1', '2') "
                     "ORDER BY IDS1210_1"),
      {evento.ideBenef.cpfBenef, evento.ideEvento.perApur});
  return q.next() ? q.value(0).toInt() : -1;
}

void TClssESocialDAOCriarS1210::MantemPagamentosDoCabecalho(qint32 id, TClssESocialDAOS1210_1& cabecalho) {
  constexpr TTabelaDoESocial kTabela = TTabelaDoESocial::S1210_1;
  const QString chave = QLatin1String(DescricaoDe(kTabela).Chave);
  TClssESocialDAOS1210_1 anterior;
  if (!anterior.Localiza(chave, id)) {
    // Written by another station, or earlier by this one: not in the search yet.
    DMeSocial().TabelaPesquisa(kTabela).Reler();
    if (!anterior.Localiza(chave, id))
      throw EErroDeBanco(QStringLiteral("Erro: a linha %1 de S1210_1 não foi encontrada").arg(id));
  }
  anterior.LeRegistro();
  const qsizetype novos = cabecalho.Itens.Count();
  for (qsizetype i = 0; i < anterior.Itens.Count(); ++i) {
    const TClssESocialDAOS1210_2Item& velho = anterior.Itens.Item(i);
    bool dadoDeNovo = false;
    for (qsizetype n = 0; n < novos && !dadoDeNovo; ++n)
      dadoDeNovo = cabecalho.Itens.Item(n).perRef == velho.perRef && cabecalho.Itens.Item(n).ideDmDev == velho.ideDmDev;
    if (!dadoDeNovo) cabecalho.Itens.Novo() = velho;
  }
}

bool TClssESocialDAOCriarS1210::GravaEvento(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item,
                                            const TeSocialS1210BenefPgto& beneficiario) {
  cabecalho.Limpa();
  cabecalho.ItemEvento = &item;
  CopiaPagamentosParaRegistro(cabecalho, item);
  if (cabecalho.Itens.Count() > 0) CopiaPlanosParaRegistro(cabecalho, item);
  cabecalho.ESocialStatus = QStringLiteral("2");
  cabecalho.ESocialDataStatus = QDate::currentDate();
  const QString cpf = item.evtPgtos().ideBenef.cpfBenef;

  // The two files cannot share a transaction. The payments are marked first
  // and stay locked, uncommitted, until the header is kept; a failure before
  // that keeps neither. The company's commit comes last: should it fail, the
  // header waits with its payments still "1", and the next creation of the
  // month takes them again into that same header.
  TTransacao naEmpresa(DMDaEmpresa().ConnectionDaEmpresa());
  TGravacaoESocial noESocial(DMeSocial());
  if (!MarcaPagamentos(beneficiario)) {
    Mensagem(QStringLiteral("Atenção: os pagamentos de %1 foram levados por outra geração do S-1210 e ficam nela.")
                 .arg(cpf));
    return false;
  }
  // A beneficiary has one header waiting per period: a payment given again
  // replaces its statement's, the others it held stay. A header generated or
  // answered is never touched; a new one follows it.
  const qint32 esperando = CabecalhoEsperando(item.evtPgtos());
  if (esperando > 0) {
    MantemPagamentosDoCabecalho(esperando, cabecalho);
    DMeSocial().ReescreveLinhaDoTrabalhador(TTabelaDoESocial::S1210_1, esperando);
    cabecalho.Id = esperando;
  } else {
    cabecalho.InsereRegistro();
  }
  if (!cabecalho.GravaRegistro() || !noESocial.Confirma()) return false;
  try {
    naEmpresa.Confirma();
  } catch (const EErroDeBanco& erro) {
    throw EErroDeBanco(erro.Texto() + QStringLiteral("\nO S-1210 de %1 ficou gravado, mas os seus pagamentos não "
                                                      "foram marcados: crie o S-1210 do mês de novo.")
                                          .arg(cpf));
  }
  LinhasGravadas << QStringLiteral("S-1210;IDS1210_1=%1;linhas=%2")
                        .arg(cabecalho.Id)
                        .arg(1 + cabecalho.Itens.Count() + cabecalho.infoIRComplem.planSaude.Count());
  return true;
}
