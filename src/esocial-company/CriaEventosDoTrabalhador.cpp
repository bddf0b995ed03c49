// The eSocial form's creation of the workers' rows: each worker the report
// data module's selection gives becomes an admission (S-2200) or a bond-less
// start (S-2300) filled from the register, and the worker's one waiting row.
#include <QDate>
#include <initializer_list>
#include <vector>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/EventoDoTrabalhador.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/Mensagens.h"
#include "registers/CadEmpresa.h"
#include "registers/CadFuncionarios.h"
#include "reports/uDMRelatorios.h"

namespace {

// The eSocial categories of each event.
const char* const kCategoriasDaAdmissao = "|101|102|103|104|105|106|111|301|302|303|306|307|309|";
const char* const kCategoriasSemVinculo = "|201|202|401|410|701|721|722|723|731|734|738|761|771|901|902|";

// The workers' rows and their status are written one by one; reading each
// back after its write cost a statement prepared per row. Nothing in the run
// needs them read back (the waiting row is looked up in the file, a rewrite
// reads first), so each register is read once, when the batch ends. Left by
// a throw, the rows stay waiting and the next read-back takes them.
class TReleituraNoFim {
 public:
  explicit TReleituraNoFim(std::initializer_list<TTabela*> tabelas) : m_tabelas(tabelas) {
    for (TTabela* t : m_tabelas) t->AdiaReleitura(true);
  }
  ~TReleituraNoFim() {
    for (TTabela* t : m_tabelas) t->AdiaReleitura(false);
  }
  TReleituraNoFim(const TReleituraNoFim&) = delete;
  TReleituraNoFim& operator=(const TReleituraNoFim&) = delete;
  void Rele() {
    for (TTabela* t : m_tabelas) {
      t->AdiaReleitura(false);
      if (t->Ativa() && t->TemGravadasPorReler()) t->Reler();
    }
  }

 private:
  std::vector<TTabela*> m_tabelas;
};

}  // namespace

void TCriarESocial::CriaLinhasDosTrabalhadores(TTabelaDoESocial tabela, bool avisaSeNenhum) {
  const bool admissao = tabela == TTabelaDoESocial::S2200;
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  TDadosParaRelatorio dados;
  dados.DataInicial = DataInicial;
  dados.DataFinal = DataFinal;
  dados.Categorias = QLatin1String(admissao ? kCategoriasDaAdmissao : kCategoriasSemVinculo);
  std::vector<std::unique_ptr<TClssCadFuncionarios>> funcionarios;
  DMRelatorios().ListaFuncionariosESocial(dados, funcionarios, QLatin1String(d.Evento));
  if (funcionarios.empty()) {
    if (avisaSeNenhum) Mensagem(QStringLiteral("Nao existem trabalhadores para gerar!"));
    return;
  }
  QStringList recusados;
  TReleituraNoFim releitura{&DMeSocial().Tabela(tabela), &DMDaEmpresa().TabelaCadFuncionarios()};
  for (const std::unique_ptr<TClssCadFuncionarios>& funcionario : funcionarios) {
    // The row first: the worker's status lives in the other file and
    // follows only a row that stayed.
    int chave = -1;
    try {
      chave = CriaLinhaDoTrabalhador(*m_componente, tabela, *funcionario, EmpresaAtual(), QStringLiteral("2"));
    } catch (const EeSocialException& erro) {
      recusados << funcionario->ESocial.trabalhador.nmTrab.trimmed() + QStringLiteral(": ") + erro.Texto();
      continue;
    }
    LinhasGravadas << QStringLiteral("%1;%2=%3").arg(QLatin1String(d.Evento), QLatin1String(d.Chave)).arg(chave);
    if (!funcionario->Localiza(QStringLiteral("IDFUNCIONARIO"), funcionario->Id)) continue;
    funcionario->EditaRegistro();
    funcionario->ESocialStatus = QStringLiteral("2");
    funcionario->ESocialDataStatus = QDate::currentDate();
    funcionario->GravaStatusESocial();
  }
  releitura.Rele();
  if (!recusados.isEmpty())
    Mensagem(QStringLiteral("Atenção: trabalhadores não gerados:\n") + recusados.join(QLatin1Char('\n')));
}

void RegistraLinhasDosTrabalhadores() {
  TDMRelatorios::HaLinhaDoESocial = [](const QString& evento, const QString& valor) {
    if (!ExisteDMeSocial() || valor.isEmpty()) return false;
    if (evento == QLatin1String("S-2200")) return TClssESocialS2200().Localiza(QStringLiteral("MATRICULA"), valor);
    return TClssESocialS2300().Localiza(QStringLiteral("CPFTRAB"), valor);
  };
}
