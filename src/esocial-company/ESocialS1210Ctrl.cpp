#include "esocial-company/ESocialS1210Ctrl.h"

#include "datamodules/ArqMenus.h"
#include "database/ErroDeBanco.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Mensagens.h"

void TClssESocialS1210Model::Limpa() {
  S1210.Limpa();
  Criador.Limpa();
}

bool TClssESocialS1210Model::CriaS1210(TComponenteeSocial& componente, const QDate& primeiroDia,
                                       const QDate& ultimoDia) {
  Criador.Limpa();
  TClssOpcoesCriarS1210ESocial& opcoes = Criador.Opcoes;
  opcoes.DataInicial = primeiroDia;
  opcoes.DataFinal = ultimoDia;
  const QString aaaammdd = primeiroDia.toString(QStringLiteral("yyyyMMdd"));
  opcoes.Competencia = aaaammdd.left(6);
  bool todos = true;
  std::size_t beneficiarios = 0;
  try {
    const QString perApur = aaaammdd.left(4) + QLatin1Char('-') + aaaammdd.mid(4, 2);
    TS1210Collection& lista = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1210();
    // The keys come from blocks across the windows, given back once.
    TChavesEmBlocoDaExecucao chaves(DMeSocial());
    // The beneficiaries are written a window at a time, their events taken
    // out of the component once written: a month of thousands of workers
    // holds a window of them, never every one read whole.
    const auto grava = [&] {
      if (opcoes.Beneficiarios.empty()) return;
      const qsizetype antes = lista.Count();
      for (const std::unique_ptr<TeSocialS1210BenefPgto>& beneficiario : opcoes.Beneficiarios)
        Criador.PreencheEvento(*beneficiario, perApur, lista.Novo());
      const bool janela = Criador.GravaEventos(S1210, lista, antes);
      todos = todos && janela;
      beneficiarios += opcoes.Beneficiarios.size();
      lista.Trunca(antes);
      opcoes.Beneficiarios.clear();
    };
    Criador.PreparaPagamentos(kBeneficiariosPorJanela, grava);
    grava();
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
    return false;
  } catch (const EeSocialException& erro) {
    Mensagem(erro.Texto());
    return false;
  }
  Mensagem(beneficiarios == 0 ? QStringLiteral("Não há registros para executar!")
                              : QStringLiteral("Processamento concluído!"));
  return todos;
}

TClssESocialS1210Ctrl::TClssESocialS1210Ctrl()
    : m_componente(std::make_unique<TComponenteeSocial>()), m_model(std::make_unique<TClssESocialS1210Model>()) {
  Limpa();
}

TClssESocialS1210Ctrl::~TClssESocialS1210Ctrl() = default;

void TClssESocialS1210Ctrl::Limpa() {
  m_componente->Eventos().Limpa();
  m_model->Limpa();
}

bool TClssESocialS1210Ctrl::CriaS1210(const QDate& primeiroDia, const QDate& ultimoDia) {
  return m_model->CriaS1210(*m_componente, primeiroDia, ultimoDia);
}

void RegistraGeraS1210() {
  DefineGeraS1210([](const QDate& inicio, const QDate& fim) {
    TClssESocialS1210Ctrl controle;
    controle.CriaS1210(inicio, fim);
  });
}
