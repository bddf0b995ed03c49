#include "registers/CadEmpresa.h"

#include <QDir>
#include <QRegularExpression>
#include <memory>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "foundation/DataZero.h"
#include "foundation/Globais.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/RotinasDaEmpresa.h"

namespace {

std::unique_ptr<TClssCadEmpresa> g_empresaAtual;

}  // namespace

const QString TClssCadEmpresa::kSemEmpresa = QStringLiteral("$$$");
const QString TClssCadEmpresa::kNomeSemEmpresa = QStringLiteral("(Empresa não selecionada ainda)");

void TClssDadosIsencaoEmpresa::Limpa() {
  IdeMinLei.clear();
  NrCertif.clear();
  NrProtRenov.clear();
  PaginaDOU.clear();
  DtEmisCertif = DtVencCertif = DtProtRenov = DataDOU = DataZero();
}

void TClssCadResponsavel::Limpa() {
  Id = -1;
  Codigo = TClssCadEmpresa::kSemEmpresa;
  Nome = QString(40, QLatin1Char(' '));
  TipoInscricao.clear();
  Inscricao = QString(18, QLatin1Char(' '));
  Endereco.Limpa();
  for (QString* t : {&Telefone, &TelefoneCelular, &Email, &Contato, &CPF}) t->clear();
  Nascimento = DataZero();
}

void TClssCadResponsavel::Copia(const TClssCadResponsavel& o) {
  Id = o.Id;
  Codigo = o.Codigo;
  Nome = o.Nome;
  TipoInscricao = o.TipoInscricao;
  Inscricao = o.Inscricao;
  Endereco.Copia(o.Endereco);
  Telefone = o.Telefone;
  TelefoneCelular = o.TelefoneCelular;
  Email = o.Email;
  Contato = o.Contato;
  CPF = o.CPF;
  Nascimento = o.Nascimento;
}

void TClssCadResponsavel::LeRegistro() {
  Limpa();
  if (!ExisteDMDaEmpresa()) return;
  const TTabela& config = DMDaEmpresa().TabelaConfigEmpresa();
  if (!config.Ativa() || config.Fim() || config.Linha() < 0) return;
  LeResponsavelEmpresa(*this);
}

TClssCadEmpresa::TClssCadEmpresa(TRegistrosPrincipais* registros)
    : TClssRegistroPrincipal(registros), Endereco(registros), Perfil(registros), SoftwareHouse(registros) {
  Limpa();
}

void TClssCadEmpresa::Limpa() {
  TClssRegistro::Limpa();
  BDDaEmpresa.Limpa();
  BDDaEmpresa.Sistema = TClssBDDaEmpresa::SistemaZEV;
  BDContabil.Limpa();
  BDContabil.Sistema = TClssBDDaEmpresa::SistemaKOR;
  Codigo = kSemEmpresa;
  Nome = kNomeSemEmpresa;
  LimpaConfiguracao();
}

void TClssCadEmpresa::LimpaConfiguracao() {
  AmbienteESocial = QStringLiteral("2");
  NrInscricao.clear();
  DepartamentoPadrao = QStringLiteral("1    ");
  DataDeTrabalho = DataAtual;
  CodigoEmpresaAberta.clear();
  NomeDaEmpresaNoHolerite = true;
  MantemCodigo = false;

  CPF_CNPJ = QString(18, QLatin1Char(' '));
  COD_CEI = QString(15, QLatin1Char(' '));
  IdentInsc = QString(16, QLatin1Char(' '));
  InscMunicipal = QString(18, QLatin1Char(' '));
  for (QString* t : {&CNO, &CAEPF, &TPCAEPF, &Identifica, &TpInscEmpregador, &NrInscEmpregador, &Telefone, &Email,
                     &Contato, &CodAcesso, &CNAEFiscal, &CNAEPrepod, &IndOpcCP, &IndOptRegEletron,
                     &NrRegEmpresaTrabTemp, &IndSitPJ, &IndSitPF, &ESocialStatus, &ESocialIdXml, &ESocialRecibo,
                     &CertifCaminho, &CertifNumSerie, &CertifSnh, &ProcAdmJudRat_TpProc, &ProcAdmJudRat_NrProc,
                     &ProcAdmJudRat_CodSusp, &ProcAdmJudFap_TpProc, &ProcAdmJudFap_NrProc, &ProcAdmJudFap_CodSusp,
                     &IndSubstPatrObra, &RegPontoEletroni, &Aprendiz_TpContrat, &Aprendiz_NrProcJudContr,
                     &Aprendiz_ContratEntidEduc, &Aprendiz_InfoEnteEduc_NrInsc, &InfoPCD_ContPCD, &InfoPCD_NrProcJud,
                     &CNPJPlanoDeSaudePrincipal, &CNPJCPFTransmissorESocial})
    t->clear();
  Endereco.Limpa();
  AliqRAT = AliqFAP = 0;
  UsaDepartamentos = false;
  IntegraKOR = true;
  EmpresaNoKOR.clear();
  MesPgtoDaFolha = QStringLiteral("1");
  DiaPgtoDaFolha = 30;
  BloqueiaAlteracoes = QDate::currentDate();
  ESocialTransmite = QStringLiteral("N");
  ESocialInicioObrigatoriedade = IniValidade = FimValidade = ESocialDataStatus = DataZero();
  Perfil.Limpa();
  Responsavel.Limpa();
  SoftwareHouse.Limpa();
  DadosIsencao.Limpa();
}

void TClssCadEmpresa::Copia(const TClssCadEmpresa& o) {
  CopiaRegistro(o);
  Codigo = o.Codigo;
  Nome = o.Nome;
  CPF_CNPJ = o.CPF_CNPJ;
  AmbienteESocial = o.AmbienteESocial;
  NrInscricao = o.NrInscricao;
  DepartamentoPadrao = o.DepartamentoPadrao;
  DataDeTrabalho = o.DataDeTrabalho;
  CodigoEmpresaAberta = o.CodigoEmpresaAberta;
  NomeDaEmpresaNoHolerite = o.NomeDaEmpresaNoHolerite;
  MantemCodigo = o.MantemCodigo;
  COD_CEI = o.COD_CEI;
  CNO = o.CNO;
  CAEPF = o.CAEPF;
  TPCAEPF = o.TPCAEPF;
  Identifica = o.Identifica;
  TpInscEmpregador = o.TpInscEmpregador;
  NrInscEmpregador = o.NrInscEmpregador;
  IdentInsc = o.IdentInsc;
  InscMunicipal = o.InscMunicipal;
  Endereco.Copia(o.Endereco);
  Telefone = o.Telefone;
  Email = o.Email;
  Contato = o.Contato;
  CodAcesso = o.CodAcesso;
  CNAEFiscal = o.CNAEFiscal;
  CNAEPrepod = o.CNAEPrepod;
  IndOpcCP = o.IndOpcCP;
  AliqRAT = o.AliqRAT;
  AliqFAP = o.AliqFAP;
  UsaDepartamentos = o.UsaDepartamentos;
  IntegraKOR = o.IntegraKOR;
  EmpresaNoKOR = o.EmpresaNoKOR;
  MesPgtoDaFolha = o.MesPgtoDaFolha;
  DiaPgtoDaFolha = o.DiaPgtoDaFolha;
  BloqueiaAlteracoes = o.BloqueiaAlteracoes;
  IniValidade = o.IniValidade;
  FimValidade = o.FimValidade;
  ESocialStatus = o.ESocialStatus;
  ESocialDataStatus = o.ESocialDataStatus;
  ESocialIdXml = o.ESocialIdXml;
  ESocialRecibo = o.ESocialRecibo;
  CertifCaminho = o.CertifCaminho;
  CertifNumSerie = o.CertifNumSerie;
  CertifSnh = o.CertifSnh;
  ProcAdmJudRat_TpProc = o.ProcAdmJudRat_TpProc;
  ProcAdmJudRat_NrProc = o.ProcAdmJudRat_NrProc;
  ProcAdmJudRat_CodSusp = o.ProcAdmJudRat_CodSusp;
  ProcAdmJudFap_TpProc = o.ProcAdmJudFap_TpProc;
  ProcAdmJudFap_NrProc = o.ProcAdmJudFap_NrProc;
  ProcAdmJudFap_CodSusp = o.ProcAdmJudFap_CodSusp;
  IndSubstPatrObra = o.IndSubstPatrObra;
  RegPontoEletroni = o.RegPontoEletroni;
  Aprendiz_TpContrat = o.Aprendiz_TpContrat;
  Aprendiz_NrProcJudContr = o.Aprendiz_NrProcJudContr;
  Aprendiz_ContratEntidEduc = o.Aprendiz_ContratEntidEduc;
  Aprendiz_InfoEnteEduc_NrInsc = o.Aprendiz_InfoEnteEduc_NrInsc;
  InfoPCD_ContPCD = o.InfoPCD_ContPCD;
  InfoPCD_NrProcJud = o.InfoPCD_NrProcJud;
  CNPJPlanoDeSaudePrincipal = o.CNPJPlanoDeSaudePrincipal;
  CNPJCPFTransmissorESocial = o.CNPJCPFTransmissorESocial;
  Responsavel.Copia(o.Responsavel);
}

void TClssCadEmpresa::LeRegistro() {
  const TTabelaDePesquisa& pesquisa = TabelaPesquisa();
  if (!pesquisa.Ativa() || pesquisa.Fim() || pesquisa.Linha() < 0) return;
  LeCampos(pesquisa);
}

bool TClssCadEmpresa::LocalizaPeloCodigo(const QString& codigo) {
  TTabelaDePesquisa& lista = TabelaPesquisa();
  if (!lista.Ativa()) return false;
  const QString procurado = codigo.trimmed();
  // Case counts here: the code names the files exactly as the list writes it.
  if (procurado.isEmpty() || !lista.Localiza({QStringLiteral("CODIGO")}, {procurado}, TCursorDeDados::Exata)) {
    lista.Ultimo();
    lista.Proximo();
    return false;
  }
  Tabela().MoveParaLinha(lista.Linha());
  return true;
}

void TClssCadEmpresa::LeCampos(const TCursorDeDados& linha) {
  const QVariant id = linha.Valor(QStringLiteral("IDEMPRESA"));
  Id = id.isNull() ? -1 : id.toInt();
  Codigo = linha.Valor(QStringLiteral("CODIGO")).toString();
  Nome = linha.Valor(QStringLiteral("NOME")).toString();
}

void TClssCadEmpresa::GravaCampos(TTabela& tabela) const {
  tabela.DefineValor(QStringLiteral("CPF_CNPJ"), CPF_CNPJ);
  if (!MantemCodigo) tabela.DefineValor(QStringLiteral("CODIGO"), Codigo);
  tabela.DefineValor(QStringLiteral("NOME"), Nome);
}

void TClssCadEmpresa::SincronizaPesquisa() {
  TTabelaDePesquisa& pesquisa = TabelaPesquisa();
  if (!pesquisa.Ativa()) pesquisa.Clona();
  pesquisa.MoveParaLinha(Tabela().Linha());
}

bool TClssCadEmpresa::SalvaInclusao() {
  if (!EmInsercao()) return false;
  MantemCodigo = true;
  const bool gravou = GravaRegistro();
  MantemCodigo = false;
  // A row the list refused is not a company: nothing to announce or open.
  if (!gravou) return false;
  // What the user typed beyond the list's columns stays in the record: the
  // new company's configuration row is written from it when it is opened.
  AvisoAoUsuario(QStringLiteral("Atenção: ") + Nome + QStringLiteral(" cadastrado!"));
  SincronizaPesquisa();
  LeRegistro();
  AbreEmpresas(5);
  return true;
}

void TClssCadEmpresa::DefineArquivosBD() { DefineArquivosDaEmpresa(BDDaEmpresa, Codigo); }

void TClssCadEmpresa::DefineArquivoContabil(const QString& pasta) { BDContabil.DefineArquivos(pasta, Codigo); }

QString TClssCadEmpresa::CodigoContabil() const {
  const QString proprio = EmpresaNoKOR.trimmed();
  if (!proprio.isEmpty()) return proprio;
  return Codigo.left(3).leftJustified(3, QLatin1Char(' '));
}

void TClssCadEmpresa::ValidaCodigoContabil(const QVariant& digitado) {
  const QString codigo = digitado.isNull() ? QString() : digitado.toString().trimmed();
  if (codigo.isEmpty()) return;
  // Shaped as the company codes are: the accounting product keeps its
  // companies under such codes.
  static const QRegularExpression kSimbolos(QStringLiteral("[\\s./\\\\]"));
  if (codigo.size() != 3 || codigo.contains(kSimbolos))
    throw EErroDeBanco(QStringLiteral("Erro: Código da empresa na contabilidade inválido: \"%1\". Use 3 caracteres, "
                                      "sem espaços nem símbolos, ou deixe vazio para usar o código da empresa.")
                           .arg(codigo));
}

QString TClssCadEmpresa::CaminhoDoArquivo(const QString& subPasta, const QString& arquivo) const {
  QString pasta = BDDaEmpresa.PastaBase + subPasta;
  if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  if (!QDir().mkpath(pasta)) return QString();
  return pasta + arquivo;
}

bool TClssCadEmpresa::AbreEmpresa() { return ::AbreEmpresa(*this); }

void TClssCadEmpresa::EditaConfiguracao() { DMDaEmpresa().EditaConfigEmpresa(); }

void TClssCadEmpresa::LeConfiguracao() {
  LeConfigEmpresa(*this);
  if (!UsaDepartamentos) DepartamentoPadrao = QString(5, QLatin1Char(' '));
}

bool TClssCadEmpresa::GravaConfiguracao() {
  EditaConfiguracao();
  if (!GravaDadosEmpresa(*this)) return false;
  EditaConfiguracao();
  return GravaResponsavelEmpresa(*this);
}

bool TClssCadEmpresa::GravaCertificado() {
  EditaConfiguracao();
  return GravaCertificadoEmpresa(*this);
}

bool TClssCadEmpresa::GravaStatusESocial() { return GravaStatusESocialEmpresa(*this); }

TClssCadEmpresa& EmpresaAtual() {
  if (!g_empresaAtual) g_empresaAtual = std::make_unique<TClssCadEmpresa>();
  return *g_empresaAtual;
}

void CriaEmpresaAtual() { g_empresaAtual = std::make_unique<TClssCadEmpresa>(); }
