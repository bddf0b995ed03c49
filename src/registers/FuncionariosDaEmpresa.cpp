#include "registers/FuncionariosDaEmpresa.h"

#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/Tabela.h"
#include "foundation/DataZero.h"
#include "foundation/Valores.h"
#include "registers/CadFuncionarios.h"
#include "datamodules/uDMEmpresa.h"
#include "registers/ValoresDaLinha.h"
#include "registers/eSocialTrabalhador.h"

namespace {

// CARGAHORA is NUMERIC(5,2) and the record keeps whole hours: the nearest
// whole number, a half going to the even neighbour (7.50 -> 8, 6.50 -> 6).
int HorasInteiras(const TNumeroDecimal& horas) {
  const qint64 centesimos = horas.TruncadoEm(2).EmEscala(2).value_or(0);
  const qint64 inteiro = centesimos / 100;  // towards zero
  const qint64 fracao = centesimos % 100 < 0 ? -(centesimos % 100) : centesimos % 100;
  if (fracao > 50 || (fracao == 50 && inteiro % 2 != 0)) return static_cast<int>(inteiro + (centesimos < 0 ? -1 : 1));
  return static_cast<int>(inteiro);
}

QVariant DataOuNulo(const QDate& data) {
  return data.isValid() && data.year() > 1900 ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
}

// Reads a register row of another table when its key is found; a key that
// names no row leaves the record cleared.
template <typename R>
void LeSeAchar(R& registro, const QString& campo, int id) {
  registro.Limpa();
  if (registro.Localiza(campo, QString::number(id))) registro.LeRegistro();
}

void LeDepartamento(TClssCadDepartamentos& d, int id) {
  d.Limpa();
  TTabelaDePesquisa& pesquisa = DMDaEmpresa().TabelaPesquisaCadDepartamentos();
  // Only the departments' search dataset moves.
  const bool achou = id != 0 && pesquisa.Ativa() &&
                     Registros::LocalizaNoRegistro(DMDaEmpresa().TabelaCadDepartamentos(), pesquisa, QStringLiteral("IDDEPARTAMENTO"),
                                                   QString::number(id), {false, false, false});
  if (!achou) {
    d.Nome = QStringLiteral("(Departamento Não Encontrado)");
    return;
  }
  d.Id = id;
  d.Codigo = TextoDaLinha(pesquisa, "CODIGO");
  d.Nome = TextoDaLinha(pesquisa, "NOME");
  d.TipoIdentificacao = TextoDaLinha(pesquisa, "TIPOIDENTIFICACAO");
  d.CNPJ = d.CEI = TextoDaLinha(pesquisa, "CEI_CNPJ");
  d.Endereco.Cep = TextoDaLinha(pesquisa, "CEP");
  d.Endereco.Logradouro = TextoDaLinha(pesquisa, "ENDERECO");
  d.Endereco.Numero = TextoDaLinha(pesquisa, "NUMERO");
  d.Endereco.Bairro = TextoDaLinha(pesquisa, "BAIRRO");
  const QString cidade = TextoDaLinha(pesquisa, "CIDADE");
  d.Telefone = TextoDaLinha(pesquisa, "TELEFONE");
  d.Email = TextoDaLinha(pesquisa, "EMAIL");
  d.Contato = TextoDaLinha(pesquisa, "CONTATO");
  d.Endereco.LeCidadePeloNome(cidade);
}

bool Grava(TTabela& tabela) { return Registros::GravaNoRegistro(Registros::TModulo::Empresa, tabela); }

QString TextoFixo(const TNumeroDecimal& n, int casas) { return n.TextoFixo(casas, QLatin1Char('.')); }

// The workers read without their eSocial groups (TTrabalhadoresSemESocial),
// and of those reads the ones for the month's events.
int g_semESocial = 0;
int g_paraOsEventos = 0;

// The columns ClssCadFuncionariosLeRegistro reads below when the eSocial
// groups stay out, with the termination's (TClssRescisao::LeRegistro). A
// column read there and missing here makes a run's read fail loudly
// ("campo não encontrado"), never a field read empty.
constexpr const char* kColunasDoMes[] = {
    "IDFUNCIONARIO", "CODIGO", "NOME", "IDPERFIL1", "CPFCNPJSONUMEROS", "BANCO", "AGENCIA", "CONTA", "OBSERVACAO",
    "ADMISSAO", "NUMDIASCONTRATO", "CONTRATOPRORROGACAO", "RAIS_VINCULO", "CATNOFGTS", "SEFIP_EXPOSTOAGTNOCIVO",
    "IDLOTACAO", "IDDEPARTAMENTO", "RAIS_TRABALHOPARCIAL", "RAIS_TELETRABALHO", "RAIS_TRABALHOINTERMITENTE",
    "RAIS_VINCULOAPRENDIZGRAVIDA", "CARGADIA", "CARGAHORA", "ICONTRREMUNERACAOVRSALFX", "RECEBEOUTRAEMPRESA",
    "EVENTOSMENSAIS", "AQUISITIVOFERIAS", "IDITINERARIO1", "IDITINERARIO2", "AFASTAMENTO_MOTIVO",
    "AFASTAMENTO_RETORNO", "DEMITIDO", "FILIADOASINDICATO", "CELETISTIDSINDCATEGPROF", "ICONTRFILISINDIC01IDSINDTRAB",
    // the termination
    "RAIS_CODCAUSDESLIG", "TIPOAVISO", "AVISPREVIO", "AVISPREVDIAS", "DESLIGAMENTODTDESLIG", "SEFIP_CODMOTAFAST",
    "CODCAUSDESLIGHOMOLOGNET", "CODMTVDESLIGESOCIAL", "PENSAALIM", "VALORPENSAALIM", "TXTCAUSDESLIG", "FGTSSALDO",
    "FGTSNPAGO", "FGTSINDANT", "FGTSINDATR", "FGTSINDMUL", "FGTSCODSAQUE"};

}  // namespace

TTrabalhadoresSemESocial::TTrabalhadoresSemESocial(bool paraOsEventos) : m_paraOsEventos(paraOsEventos) {
  ++g_semESocial;
  if (m_paraOsEventos) ++g_paraOsEventos;
}
TTrabalhadoresSemESocial::~TTrabalhadoresSemESocial() {
  --g_semESocial;
  if (m_paraOsEventos) --g_paraOsEventos;
}
bool TTrabalhadoresSemESocial::Ativo() { return g_semESocial > 0; }
bool TTrabalhadoresSemESocial::ParaOsEventos() { return g_paraOsEventos > 0; }

const QStringList& TTrabalhadoresSemESocial::Colunas() {
  static const QStringList colunas = [] {
    QStringList todas;
    for (const char* c : kColunasDoMes) todas << QLatin1String(c);
    return todas + ColunasDaIdentificacaoDoTrabalhador();
  }();
  return colunas;
}

TTrabalhadoresDaExecucao::TTrabalhadoresDaExecucao(const QString& coluna, const QStringList& valores)
    : m_coluna(coluna) {
  TTabela& cadastro = DMDaEmpresa().TabelaCadFuncionarios();
  QVariantList anunciadas;
  anunciadas.reserve(valores.size());
  for (const QString& valor : valores) anunciadas << valor;
  cadastro.AnunciaBuscas(m_coluna, anunciadas);
  cadastro.DefineColunasDasBuscas(TTrabalhadoresSemESocial::Colunas());
}

TTrabalhadoresDaExecucao::~TTrabalhadoresDaExecucao() {
  TTabela& cadastro = DMDaEmpresa().TabelaCadFuncionarios();
  cadastro.AnunciaBuscas(m_coluna, {});
  cadastro.DefineColunasDasBuscas({});
}

void ClssCadFuncionariosLeTudo(TClssCadFuncionarios& funcionario) {
  LeESocialDoFuncionario(funcionario, DMDaEmpresa().TabelaPesquisaCadFuncionarios());
}

void ClssCadFuncionariosLeRegistro(TClssCadFuncionarios& f) {
  const TTabelaDePesquisa& linha = DMDaEmpresa().TabelaPesquisaCadFuncionarios();
  if (!LinhaAtual(linha)) return;
  // 1
  const QVariant id = linha.Valor(QStringLiteral("IDFUNCIONARIO"));
  f.Id = id.isNull() ? 0 : id.toInt();
  f.Codigo = TextoDaLinha(linha, "CODIGO");
  f.Nome = TextoDaLinha(linha, "NOME");
  // 2: the profile of the main database
  const int perfil = InteiroDaLinha(linha, "IDPERFIL1");
  LeSeAchar(f.Perfil, QStringLiteral("IDPERFIL1"), perfil);
  // 3
  f.CPFCNPJSoNumeros = TextoDaLinha(linha, "CPFCNPJSONUMEROS");
  f.ContaBancaria.Banco = TextoDaLinha(linha, "BANCO");
  f.ContaBancaria.Agencia = TextoDaLinha(linha, "AGENCIA");
  f.ContaBancaria.Conta = TextoDaLinha(linha, "CONTA");
  f.Observacao = TextoDaLinha(linha, "OBSERVACAO");
  f.Admissao = DataDaLinha(linha, "ADMISSAO");
  f.NumDiasContrato = InteiroDaLinha(linha, "NUMDIASCONTRATO");
  f.ContratoProrrogacao = InteiroDaLinha(linha, "CONTRATOPRORROGACAO");
  f.RaisVinculo = TextoDaLinha(linha, "RAIS_VINCULO");
  f.CatNoFGTS = TextoDaLinha(linha, "CATNOFGTS");
  f.SefipExpostoAgtNocivo = TextoDaLinha(linha, "SEFIP_EXPOSTOAGTNOCIVO");
  f.IdLotacao = InteiroDaLinha(linha, "IDLOTACAO");
  // 4
  LeDepartamento(f.Departamento, InteiroDaLinha(linha, "IDDEPARTAMENTO"));
  // 5
  f.RaisTrabalhoParcial = TextoDaLinha(linha, "RAIS_TRABALHOPARCIAL");
  f.RaisTeletrabalho = TextoDaLinha(linha, "RAIS_TELETRABALHO");
  f.RaisTrabalhoIntermitente = TextoDaLinha(linha, "RAIS_TRABALHOINTERMITENTE");
  f.RaisVinculoAprendizGravida = TextoDaLinha(linha, "RAIS_VINCULOAPRENDIZGRAVIDA");
  f.CargaDia = InteiroDaLinha(linha, "CARGADIA");
  f.CargaHora = HorasInteiras(DecimalDaLinha(linha, "CARGAHORA"));
  f.SalarioFixo = MoedaDaLinha(linha, "ICONTRREMUNERACAOVRSALFX");
  f.RecebeOutraEmpresa = EhSim(linha.Valor(QStringLiteral("RECEBEOUTRAEMPRESA")));
  f.EventosMensais = TextoDaLinha(linha, "EVENTOSMENSAIS");
  f.AquisitivoFerias = DataDaLinha(linha, "AQUISITIVOFERIAS");
  // 6: itineraries of the main database
  LeSeAchar(f.Itinerario1, QStringLiteral("IDItinerario"), InteiroDaLinha(linha, "IDITINERARIO1"));
  LeSeAchar(f.Itinerario2, QStringLiteral("IDItinerario"), InteiroDaLinha(linha, "IDITINERARIO2"));
  // 7
  f.AfastamentoMotivo = TextoDaLinha(linha, "AFASTAMENTO_MOTIVO");
  f.AfastamentoRetorno = DataDaLinha(linha, "AFASTAMENTO_RETORNO");
  f.Demitido = TextoDaLinha(linha, "DEMITIDO");
  // 8
  f.Rescisao.LeRegistro(linha);
  // 9: the dependants register now shows this worker's rows
  f.Dependentes.clear();
  if (!TTrabalhadoresSemESocial::ParaOsEventos()) {
    FiltraFilhos(f.Id);
    TTabelaDePesquisa& filhos = DMDaEmpresa().TabelaPesquisaCadFilhos();
    for (filhos.Primeiro(); !filhos.Fim(); filhos.Proximo()) {
      auto dependente = std::make_unique<TClssCadDependente>();
      ClssCadDependenteLeRegistro(*dependente, filhos);
      f.Dependentes.push_back(std::move(dependente));
    }
  }
  // 10: the eSocial groups, the job and the trainee's participants
  if (!TTrabalhadoresSemESocial::Ativo()) {
    ClssCadFuncionariosLeTudo(f);
  } else if (TTrabalhadoresSemESocial::ParaOsEventos()) {
    LeIdentificacaoDoTrabalhador(f, linha);
  }
  // 11
  f.FiliadoASindicato = TextoDaLinha(linha, "FILIADOASINDICATO");
  LeSeAchar(f.SindicatoCategoria, QStringLiteral("IDSINDICATO"), InteiroDaLinha(linha, "CELETISTIDSINDCATEGPROF"));
  LeSeAchar(f.SindicatoFiliacao, QStringLiteral("IDSINDICATO"),
            InteiroDaLinha(linha, "ICONTRFILISINDIC01IDSINDTRAB"));
}

void ClssRescisaoLeRegistro(TClssRescisao& rescisao) { rescisao.LeRegistro(DMDaEmpresa().TabelaPesquisaCadFuncionarios()); }

void ClssCadDependenteLeRegistro(TClssCadDependente& dependente) {
  ClssCadDependenteLeRegistro(dependente, DMDaEmpresa().TabelaPesquisaCadFilhos());
}

bool GravaStatusESocialFuncionario(const TClssCadFuncionarios& f) {
  TTabela& t = DMDaEmpresa().TabelaCadFuncionarios();
  t.DefineValor(QStringLiteral("ESOCIALSTATUS"), f.ESocialStatus);
  t.DefineValor(QStringLiteral("ESOCIALDATASTATUS"), DataOuNulo(f.ESocialDataStatus));
  return Grava(t);
}

bool GravaAquisitivoFerias(const TClssCadFuncionarios& f) {
  TTabela& t = DMDaEmpresa().TabelaCadFuncionarios();
  t.Edita();
  t.DefineValor(QStringLiteral("AQUISITIVOFERIAS"),
                EhDataZero(f.AquisitivoFerias) ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(f.AquisitivoFerias));
  return Grava(t);
}

bool GravaSalarioFuncionario(const TClssCadFuncionarios& f) {
  TTabela& t = DMDaEmpresa().TabelaCadFuncionarios();
  t.Edita();
  t.DefineValor(QStringLiteral("ICONTRREMUNERACAOVRSALFX"), f.SalarioFixo.Texto(2, QLatin1Char('.')));
  return Grava(t);
}

bool GravaDadosRescisao(const TClssCadFuncionarios& f) {
  const TClssRescisao& r = f.Rescisao;
  TTabela& t = DMDaEmpresa().TabelaCadFuncionarios();
  t.Edita();
  auto grava = [&t](const char* coluna, const QVariant& valor) { t.DefineValor(QString::fromLatin1(coluna), valor); };
  grava("TIPOAVISO", r.TipoAviso);
  // A notice or dismissal of the zero date (or of 1900) is no date at all.
  grava("AVISPREVIO", DataOuNulo(r.AvisoPrevio));
  grava("AVISPREVDIAS", r.AvisoPrevioDias);
  grava("DESLIGAMENTODTDESLIG", DataOuNulo(r.DataDesligamento));
  grava("RAIS_CODCAUSDESLIG", r.RaisCodCausDeslig);
  grava("SEFIP_CODMOTAFAST", r.SefipCodMotAfast);
  grava("CODCAUSDESLIGHOMOLOGNET", r.CodCausDesligHomologNet);
  grava("CODMTVDESLIGESOCIAL", r.CodMtvDesligESocial);
  grava("TXTCAUSDESLIG", r.TxtCausDeslig);
  // PENSAALIM is a whole-number column.
  grava("PENSAALIM", r.PensaoAlimenticiaPercentual.ArredondadoMetadeLongeDoZero(0).EmEscala(0).value_or(0));
  grava("VALORPENSAALIM", r.PensaoAlimenticiaValor.Texto(2, QLatin1Char('.')));
  grava("FGTSSALDO", r.FGTSSaldo.Texto(2, QLatin1Char('.')));
  grava("FGTSNPAGO", BoolParaSN(r.FGTSNaoPago));
  grava("FGTSINDANT", TextoFixo(r.FGTSIndAnt, 9));
  grava("FGTSINDATR", TextoFixo(r.FGTSIndAtr, 9));
  grava("FGTSINDMUL", TextoFixo(r.FGTSIndMul, 9));
  grava("FGTSCODSAQUE", r.FGTSCodSaque);
  return Grava(t);
}
