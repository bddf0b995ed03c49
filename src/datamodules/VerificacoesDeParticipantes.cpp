/*
 * Checks participants while they are typed and again when the row is written, and decides whether
 * one may be deleted. Both moments share the same routines for NOME and CPF_CNPJ, which report by
 * throwing EErroDeBanco; the delete rule shows a message and answers false. The searches for
 * duplicates and payroll entries go through DMDaEmpresa(), whatever table the handlers are
 * attached to, so they need that module built and connected.
 */
#include "datamodules/VerificacoesDeParticipantes.h"

#include <QDateTime>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/DigitosVerificadores.h"
#include "foundation/Globais.h"
#include "foundation/MascaraDeEdicao.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"

namespace {

const QString kTabela = QStringLiteral("PARTICIPANTES");
const QString kChave = QStringLiteral("IDPARTICIPANTE");

QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QVariant ChaveDaLinhaAtual() { return DMDaEmpresa().TabelaCadParticipantes().Valor(kChave); }

}  // namespace

void VerificaDigitosCpfCnpjParticipante(const QString& v) {
  // A CNPJ with its punctuation is the one text the CNPJ mask gives back unchanged.
  if (FormataMascara(v, QStringLiteral("##.###.###/####-##")) == v) {
    if (!ValidaCNPJ(v, true)) throw EErroDeBanco(QStringLiteral("Erro: CNPJ Inválido!"));
  } else if (!ValidaCPF(v)) {
    throw EErroDeBanco(QStringLiteral("Erro: CPF Inválido!"));
  }
}

void ValidaNomeParticipante(const QVariant& valor) {
  if (Vazio(valor)) throw EErroDeBanco(QStringLiteral("O Nome do Participante Nao Pode Estar Vazio"));
  if (DMDaEmpresa().ExisteOutroRegistro(kTabela, QStringLiteral("NOME"), Texto(valor), kChave, ChaveDaLinhaAtual()))
    throw EErroDeBanco(QStringLiteral("Já Existe Um Participante Com Esse Nome de Fantasia !"));
}

void ValidaCpfCnpjParticipante(const QVariant& valor) {
  const QString v = Texto(valor);
  // The digits are tested only on a filled value, so an empty one gets its own message. Both tests
  // come before the search, which is made with the text as typed.
  if (!Vazio(v)) VerificaDigitosCpfCnpjParticipante(v);
  if (Vazio(v)) throw EErroDeBanco(QStringLiteral("O CNPJ do Participante Nao Pode Estar Vazio"));
  if (DMDaEmpresa().ExisteOutroRegistro(kTabela, QStringLiteral("CPF_CNPJ"), v, kChave, ChaveDaLinhaAtual()))
    throw EErroDeBanco(QStringLiteral("Já Existe Um Participante Com Esse CNPJ/CPF '") + v + QStringLiteral("' !"));
}

std::function<void(const TAlteracao&)> DSProviderCadParticipantesBeforeUpdateRecord() {
  Registros::TVerificacaoDoRegistro verificacao;
  verificacao.Nivel = 4;
  // NOME and CPF_CNPJ carry no label because their routines bring their own texts; RAZ_SOCIAL has
  // a label and no routine.
  verificacao.Campos = {
      {QStringLiteral("NOME"), QString(), ValidaNomeParticipante},
      {QStringLiteral("RAZ_SOCIAL"), QStringLiteral("Razão Social"), {}},
      {QStringLiteral("CPF_CNPJ"), QString(), ValidaCpfCnpjParticipante},
  };
  return Registros::VerificacaoDeGravacao(std::move(verificacao));
}

bool TabelaCadParticipantesBeforeDelete(TTabela& tabela) {
  const QVariant id = tabela.Valor(kChave);
  // A row without a key skips this test and the next one and goes on to the question.
  if (!id.isNull() && id.toInt() == 1) {
    Mensagem(QStringLiteral("Não é possível eliminar o Participante Padrão!"));
    return false;
  }
  if (!id.isNull() && DMDaEmpresa().CDSPesquisa(TPesquisaDaEmpresa::LancamentosDoParticipante, {id}).next()) {
    Mensagem(QStringLiteral("Erro: Participante Com Lançamentos Não Pode Ser Eliminado!"));
    return false;
  }
  // Any answer but "N" goes ahead, and a row still being inserted is refused without the question.
  if (!tabela.EmInsercao() &&
      Pergunta(QStringLiteral("Deseja eliminar o registro ?"), QStringLiteral("N")) != QLatin1String("N")) {
    // Who deleted the row, and when, reach the database before it goes.
    tabela.Edita();
    tabela.DefineValor(QStringLiteral("DIGITACAO"), QDateTime::currentDateTime());
    tabela.DefineValor(QStringLiteral("DIGITADOR"), UsuarioAtual);
    // A post that answers false keeps the row, so it is not removed without the deletion stamp.
    return tabela.Grava();
  }
  Mensagem(QStringLiteral("Registro Não Eliminado"));
  return false;
}

// Replaces the generic delete question, so it has to run after TDMDaEmpresa::PreparaRegistro. It
// only stores functions: it is called while the module is being constructed, when DMDaEmpresa()
// would start building another one.
void PreparaRegistroDeParticipantes(TTabela& tabela) {
  tabela.BeforeUpdateRecord = DSProviderCadParticipantesBeforeUpdateRecord();
  tabela.BeforeDelete = TabelaCadParticipantesBeforeDelete;
}

void AnexaValidacoesDeParticipantes(TTabela& tabela) {
  tabela.DefineValidador(QStringLiteral("NOME"), ValidaNomeParticipante);
  tabela.DefineValidador(QStringLiteral("RAZ_SOCIAL"), [](const QVariant& v) {
    Registros::ExigeCampo(QStringLiteral("RAZ_SOCIAL"), QStringLiteral("Razão Social"), v);
  });
  tabela.DefineValidador(QStringLiteral("CPF_CNPJ"), ValidaCpfCnpjParticipante);
}
