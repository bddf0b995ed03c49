#include "BaseDoBench.h"

#include "datamodules/RegistrosPrincipais.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Globais.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/CadEventos.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/RotinasPrincipais.h"
#include "registers/SementesPrincipais.h"

void Evento(int codigo, const char* descricao, const char* tipo, const char* coeficiente, double taxa,
            const char* formula, bool incide) {
  TClssCadEventos e(&DMPrincipal().Registros());
  PreparaEventoPadrao(e);
  e.SetCodigo(codigo);
  e.Descricao = QString::fromLatin1(descricao);
  e.Tipo = QString::fromLatin1(tipo);
  e.Coeficiente = QString::fromLatin1(coeficiente);
  e.Taxa = taxa;
  e.Formula = QString::fromLatin1(formula);
  const QString sim = incide ? QStringLiteral("S") : QStringLiteral("N");
  e.INSS = e.IRRF = e.FGTS = e.SalFamilia = sim;
  if (!GravaEventoPorCodigo(e, &DMPrincipal().Registros())) Falha("evento recusado");
}

void AbreEmpresa(const QString& codigo, const QString& nome, bool cria) {
  TClssCadEmpresa& empresa = EmpresaAtual();
  if (cria) {
    empresa.InsereRegistro();
    empresa.Codigo = codigo;
    empresa.Nome = nome;
    if (!empresa.GravaRegistro()) Falha("a empresa não foi cadastrada");
  }
  if (!empresa.Localiza(QStringLiteral("CODIGO"), codigo)) Falha("a empresa não foi encontrada");
  empresa.LeRegistro();
  if (!AbreEmpresaEscolhida(empresa)) Falha("a empresa não abriu");
}

void CriaTrabalhadores(int quantos) {
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= N) DO BEGIN "
                     "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO, CATNOFGTS, CARGAHORA, CARGADIA) "
                     "VALUES (:I, :I, 'TRABALHADOR ' || :I, '2020-01-01', '01', 220, 30); I = I + 1; END END"),
      {quantos});
}

void CriaEventosDoBench() {
  Evento(1, "SALARIO", "S", "V", 0, "_sal_mensal/30*_diastrabalhados", true);
  Evento(2, "ADICIONAL", "P", "T", 10, "", true);
  Evento(921, "IRRF", "D", "V", 0, "", false);
  Evento(922, "INSS", "D", "V", 0, "", false);
  Evento(924, "SALARIO FAMILIA", "P", "V", 0, "", false);
}

void CriaEmpresaDoBench(int trabalhadores) {
  CriaEventosDoBench();
  AbreEmpresa(QStringLiteral("001"), QStringLiteral("EMPRESA DO BENCH"), true);
  CriaTrabalhadores(trabalhadores);
}

void CriaEmpresaDasFerramentas(const QString& base, int trabalhadores) {
  std::optional<TSessaoSemJanela> sessao;
  Sessao(sessao, base, QString());
  CriaEmpresaDoBench(trabalhadores);
  DMDaEmpresa().ConnectionDaEmpresa().Executa(QStringLiteral(
      "UPDATE TRABALHADOR SET EVENTOSMENSAIS = '1,2', ICONTRREMUNERACAOVRSALFX = 2000 + MOD(IDFUNCIONARIO, 6000), "
      "CPFTRAB = LPAD(IDFUNCIONARIO, 11, '0'), MATRICULA = 'M' || IDFUNCIONARIO"));
}

void AbreMovimento() {
  CriaDMMovimento();
  if (!DMMovimento().AbreTabelas() ||
      !DMMovimento().AbreBrowses(QStringLiteral("202402"), {QDate(2024, 2, 1), QDate(2024, 2, 29)}))
    Falha("as tabelas do movimento não abriram");
}

void Sessao(std::optional<TSessaoSemJanela>& sessao, const QString& base, const QString& servidor) {
  sessao.emplace(base, servidor);
  UsuarioAtual = QStringLiteral("BENCH     ");
  NivelDoUsuario = 0;
  if (!DMPrincipal().AbreTabelas()) Falha("os registros principais não abriram");
}

