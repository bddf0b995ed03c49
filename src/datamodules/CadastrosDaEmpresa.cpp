/*
 * Installs the checks of the company module's smaller registers and serves their filters and
 * search order. PreparaCadastrosDaEmpresa hangs handlers on the tables, which run later, when a
 * row is inserted, typed in or written. Typing, writing and the public code checks all end in
 * ValidaCodigo, so they refuse with the same texts, by throwing EErroDeBanco.
 * CriaIndicesDepartamentos has to be called before an order of the departments is accepted.
 */
#include "datamodules/CadastrosDaEmpresa.h"

#include <vector>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"

namespace {

struct TCodigoDoCadastro {
  const char* Coluna;
  const char* Vazio;
  const char* Repetido;
};

constexpr TCodigoDoCadastro kCargo{"CODIGO", "O Codigo do Cargo Nao Pode Estar Vazio",
                                   "Já Existe Um Cargo Com Esse Código !"};
constexpr TCodigoDoCadastro kHorario{"CODIGO", "O Codigo do Horario Nao Pode Estar Vazio",
                                     "Já Existe Um Horario Com Esse Código !"};
constexpr TCodigoDoCadastro kLotacao{"CODIGO", "O Codigo da Lotacao Tributaria Nao Pode Estar Vazio",
                                     "Já Existe Uma Lotacao Tributaria Com Esse Código !"};
constexpr TCodigoDoCadastro kDepartamento{"CODIGO", "O Codigo do Departamento Nao Pode Estar Vazio",
                                          "Já Existe Um Departamento Com Esse Código !"};
constexpr TCodigoDoCadastro kConta{"CONTA", "O Codigo da Conta Nao Pode Estar Vazio",
                                   "Já Existe Uma Conta Com Esse Código !"};

// `id` is the row's own key: the code may stay with the row that holds it.
void ValidaCodigo(TTabela& tabela, const TCodigoDoCadastro& codigo, const QVariant& valor, const QVariant& id) {
  if (Vazio(valor)) throw EErroDeBanco(QString::fromUtf8(codigo.Vazio));
  if (Registros::ExisteOutroRegistro(tabela.Conexao(), tabela.NomeDaTabela(), QLatin1String(codigo.Coluna),
                                     valor.toString(), tabela.NomeDaChave(), id))
    throw EErroDeBanco(QString::fromUtf8(codigo.Repetido));
}

bool ValidaNaEdicao(TTabela& tabela, const TCodigoDoCadastro& codigo, const QVariant& valor) {
  // Uses the key of the row the dataset stands on, so the dataset must already be on the row being
  // edited.
  ValidaCodigo(tabela, codigo, valor, tabela.Valor(tabela.NomeDaChave()));
  return true;
}

// The write-time check of a register: the permission first, then, for new and
// changed rows, the code (against the row's own key) and the required column.
struct TVerificacao {
  const TCodigoDoCadastro* Codigo = nullptr;
  const char* Exigida = nullptr;
  const char* Rotulo = nullptr;
};

void Prepara(TDMDaEmpresa& dm, TTabela& tabela, TVerificacao verificacao, bool validaAoDigitar) {
  // The handler outlives this call, so it keeps a pointer to the table, which must live as long as
  // the handler. The check is copied, and its Codigo points to a constant with static lifetime.
  TTabela* t = &tabela;
  tabela.BeforeUpdateRecord = [t, verificacao](const TAlteracao& alteracao) {
    if (!TemPermissao(4, Registros::kPermissaoNegada)) throw EErroDeBanco(Registros::kErroNaValidacao);
    // A deletion needs the permission above but no valid code or required column, so a row with an
    // empty description can still be removed.
    if (alteracao.Tipo() == TTipoDeAlteracao::Exclusao) return;
    if (verificacao.Codigo)
      ValidaCodigo(*t, *verificacao.Codigo,
                   Registros::ValorDoCampo(alteracao, QLatin1String(verificacao.Codigo->Coluna)),
                   Registros::ValorDoCampo(alteracao, t->NomeDaChave()));
    if (verificacao.Exigida)
      Registros::ExigeCampo(QLatin1String(verificacao.Exigida), QLatin1String(verificacao.Rotulo),
                            Registros::ValorDoCampo(alteracao, QLatin1String(verificacao.Exigida)));
  };
  // The same code check while the user types, attached whenever the module opens the register.
  if (validaAoDigitar && verificacao.Codigo) {
    const TCodigoDoCadastro* codigo = verificacao.Codigo;
    dm.DefineValidacaoAoAbrir(tabela, [codigo](TTabela& aberta) {
      TTabela* a = &aberta;
      aberta.DefineValidador(QLatin1String(codigo->Coluna),
                             [a, codigo](const QVariant& valor) { ValidaNaEdicao(*a, *codigo, valor); });
    });
  }
}

// Dependants and history rows belong to the worker the worker register stands on.
void DoFuncionarioAtual(TTabela& tabela, TTabela& funcionarios) {
  // Keeps the handler already installed and runs it first; the worker's key is set last and wins
  // over a value that handler gave it. The key is read at insert time, not when this is attached.
  auto anterior = tabela.AfterInsert;
  tabela.AfterInsert = [anterior, &funcionarios](TTabela& t) {
    if (anterior) anterior(t);
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), funcionarios.Valor(QStringLiteral("IDFUNCIONARIO")));
  };
}

void ReleEClona(TTabela& tabela, TTabelaDePesquisa& pesquisa) {
  // With the table closed, only the parameters set by the caller change; nothing is read.
  if (!tabela.Ativa()) return;
  tabela.Reler();
  // The search dataset is a clone, so it is closed and cloned again after the reread to follow the
  // new rows.
  pesquisa.Fecha();
  pesquisa.Clona();
}

bool g_indicesDepartamentos = false;

}  // namespace

void PreparaCadastrosDaEmpresa(TDMDaEmpresa& dm) {
  Prepara(dm, dm.TabelaCadCargos(), {&kCargo, "DESCRICAO", "Descricao"}, true);
  Prepara(dm, dm.TabelaCadHorarios(), {&kHorario, "DESCRICAO", "Descricao"}, true);
  Prepara(dm, dm.TabelaCadLotacaoTribut(), {&kLotacao, "DESCRICAO", "Descricao"}, true);
  Prepara(dm, dm.TabelaCadDepartamentos(), {&kDepartamento, "NOME", "Nome"}, true);
  // Accounts have no required column, and their code is checked at write time without a typing
  // check attached here.
  Prepara(dm, dm.TabelaCadContas(), {&kConta, nullptr, nullptr}, false);
  Prepara(dm, dm.TabelaCadFilhos(), {nullptr, "NMDEP", "Nome"}, false);
  // An empty check leaves only the permission test.
  Prepara(dm, dm.TabelaCadFuncionarios2(), {}, false);
  Prepara(dm, dm.TabelaCadGruposContabeis(), {}, false);
  DoFuncionarioAtual(dm.TabelaCadFilhos(), dm.TabelaCadFuncionarios());
  DoFuncionarioAtual(dm.TabelaCadFuncionarios2(), dm.TabelaCadFuncionarios());
}

bool ValidaCodigoCargo(const QVariant& valor) { return ValidaNaEdicao(DMDaEmpresa().TabelaCadCargos(), kCargo, valor); }
bool ValidaCodigoHorario(const QVariant& valor) {
  return ValidaNaEdicao(DMDaEmpresa().TabelaCadHorarios(), kHorario, valor);
}
bool ValidaCodigoLotacao(const QVariant& valor) {
  return ValidaNaEdicao(DMDaEmpresa().TabelaCadLotacaoTribut(), kLotacao, valor);
}
bool ValidaCodigoDepartamento(const QVariant& valor) {
  return ValidaNaEdicao(DMDaEmpresa().TabelaCadDepartamentos(), kDepartamento, valor);
}
bool ValidaCodigoConta(const QVariant& valor) { return ValidaNaEdicao(DMDaEmpresa().TabelaCadContas(), kConta, valor); }

void FiltraFilhos(const QVariant& chave) {
  TDMDaEmpresa& dm = DMDaEmpresa();
  // The key -1 stands for no worker, so that an empty key selects no rows.
  dm.TabelaCadFilhos().DefineParametros({Vazio(chave) ? QVariant(-1) : chave});
  ReleEClona(dm.TabelaCadFilhos(), dm.TabelaPesquisaCadFilhos());
}

void FiltraHistorico(const QVariant& chave) {
  TDMDaEmpresa& dm = DMDaEmpresa();
  // Narrower than the test in FiltraFilhos: only a null or invalid key becomes -1, so a key of 0
  // is passed on as 0.
  dm.TabelaCadFuncionarios2().DefineParametros({EhNulo(chave) || !chave.isValid() ? QVariant(-1) : chave});
  ReleEClona(dm.TabelaCadFuncionarios2(), dm.TabelaPesquisaCadFuncionarios2());
}

void CriaIndicesDepartamentos() { g_indicesDepartamentos = true; }

void OrdenaPesquisaDepartamentos(const QString& indice) {
  // " cnpj " becomes "CNPJ" and then the column CEI_CNPJ; the other two names are columns
  // themselves.
  const QString i = indice.trimmed().toUpper();
  QString coluna;
  if (i == QLatin1String("CODIGO") || i == QLatin1String("NOME"))
    coluna = i;
  else if (i == QLatin1String("CNPJ"))
    coluna = QStringLiteral("CEI_CNPJ");
  // Until CriaIndicesDepartamentos has run, even "CODIGO" is refused as unknown.
  if (!g_indicesDepartamentos || coluna.isEmpty())
    throw EErroDeBanco(QStringLiteral("Erro: índice desconhecido: ") + indice);
  DMDaEmpresa().TabelaPesquisaCadDepartamentos().Ordena(coluna);
}
