#include "datamodules/ArqMenus.h"

#include <map>
#include <set>
#include <utility>

#include "datamodules/JanelaPrincipal.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Mensagens.h"

namespace {

using TChave = std::pair<TDespachante, int>;

std::map<TChave, TAcaoDoComando>& Registro() {
  static std::map<TChave, TAcaoDoComando> registro;
  return registro;
}

std::function<IFormCriarESocial*()>& FabricaDoESocial() {
  static std::function<IFormCriarESocial*()> cria;
  return cria;
}

std::function<void(const QDate&, const QDate&)>& GeradorDoS1210() {
  static std::function<void(const QDate&, const QDate&)> gera;
  return gera;
}

TListagemAnualDeFerias& ListagemDeFerias() {
  static TListagemAnualDeFerias listagem;
  return listagem;
}

const QString kDescricaoDosAfastamentos = QStringLiteral(
    "Permite obter uma listagem dos afastamentos efetuados do período. Escolha o período desejado, os outros "
    "campos são opcionais.");

TAjustesDoFormulario Relatorio(const char* titulo, const char* letra, const char* mascara, const char* modelo) {
  TAjustesDoFormulario a;
  a.Titulo = QString::fromUtf8(titulo);
  a.Letra = QString::fromUtf8(letra);
  a.Mascara = QString::fromUtf8(mascara);
  a.ModeloPadrao = QString::fromUtf8(modelo);
  return a;
}

TAjustesDoFormulario ComFormulario(TAjustesDoFormulario a, const char* formulario) {
  a.Formulario = QString::fromUtf8(formulario);
  return a;
}

TAjustesDoFormulario Recibo(TAjustesDoFormulario a) {
  a.MensagensDoRecibo = true;
  return a;
}

TAjustesDoFormulario ComDescricao(TAjustesDoFormulario a, const QString& descricao) {
  a.Descricao = descricao;
  return a;
}

TAjustesDoFormulario Adiantamento(TAjustesDoFormulario a) {
  a.PresetAdiantamento = true;
  a.SelecaoDeEventos = true;
  return a;
}

QString DescricaoDoPeriodo(const char* oQue) {
  return QStringLiteral("Permite obter uma listagem ") + QString::fromUtf8(oQue) +
         QStringLiteral(" do período. Escolha o período desejado, os outros campos são opcionais.");
}

const std::map<int, TAjustesDoFormulario>& TabelaDosRelatorios() {
  static const std::map<int, TAjustesDoFormulario> tabela = [] {
    std::map<int, TAjustesDoFormulario> t;
    t[101] = Recibo(Relatorio("Listagem do Recibo Mensal", "N", "Recibo M*.REL", "Recibo Mensal Form. Verde.REL"));
    t[102] = Recibo(Relatorio("Listagem do Recibo de Férias", "F", "Recibo Ferias*.REL",
                              "Recibo Ferias em Branco Com Aviso.REL"));
    t[103] = Recibo(
        Relatorio("Listagem do Recibo de 13ºSalário", "D", "Recibo M*.REL", "Recibo Mensal Form. Verde.REL"));
    t[104] = Relatorio("Rescisao", "R", "Rescisao*.REL", "Rescisao Formulario Branco - Normal.REL");
    t[104].CamposDaRescisao = true;
    t[105] = Recibo(
        Relatorio("Recibo Evento Selecionado", "", "Recibo Ad*.REL", "Recibo Adiantamento Form. Verde.REL"));
    t[105].SelecaoDeEventos = true;
    t[106] = Relatorio("Listagem do Recibo ProLabore", "P", "Recibo Pro*.REL", "Recibo ProLabore Branco.REL");
    t[107] = Recibo(ComDescricao(
        Relatorio("Listagem do Recibo Afastamento", "A", "Recibo M*.REL", "Recibo Mensal Form. Verde.REL"),
        kDescricaoDosAfastamentos));
    t[112] = Recibo(
        Adiantamento(Relatorio("Recibo Adiantamento", "M", "Recibo Ad*.REL", "Recibo Adiantamento Form. Verde.REL")));
    t[302] = Relatorio("Listagem da Folha Sintetica", "N", "Folha S*.REL", "Folha Sintetica - Normal.REL");
    t[303] = Relatorio("Listagem da Folha Contabil", "", "Folha Contabil*.REL", "Folha Contabil - Normal.REL");
    t[303].EscondeDataA = true;
    t[304] =
        Relatorio("Folha Eventos Selecionados", "", "Folha Adiantamento*.REL", "Folha Adiantamento - Normal.REL");
    t[304].SelecaoDeEventos = true;
    t[305] = Relatorio("Listagem da Folha Pro Labore", "P", "Folha Pro*.REL", "Folha ProLabore Normal.REL");
    t[306] = ComDescricao(Relatorio("Folha de Prestadores de Serviços", "T", "Folha Prest*.REL",
                                    "Folha Prestadores de Servicos Normal.REL"),
                          DescricaoDoPeriodo("da folha de prestadores de serviços"));
    t[309] = Relatorio("Folha Analítica", "N", "Folha Analitica*.REL", "Folha Analitica - Normal.REL");
    t[310] = ComDescricao(
        Relatorio("Folha de Férias", "F", "Folha de Ferias*.REL", "Folha de Ferias - Normal.REL"),
        DescricaoDoPeriodo("das férias lançadas no"));
    t[311] = ComDescricao(
        Relatorio("Folha de 13ºSalario", "D", "Folha Analitica*.REL", "Folha Analitica - Normal.REL"),
        DescricaoDoPeriodo("da folha de 13ºSalario do"));
    t[312] = ComDescricao(
        Relatorio("Resumo das Rescisões", "R", "Folha Analitica*.REL", "Folha Analitica - Normal.REL"),
        DescricaoDoPeriodo("das rescisões efetuadas do"));
    t[314] = ComDescricao(
        Relatorio("Folha de Afastamentos", "A", "Folha Analitica*.REL", "Folha Analitica - Normal.REL"),
        kDescricaoDosAfastamentos);
    t[315] = Adiantamento(
        Relatorio("Folha Adiantamento", "M", "Folha Adiantamento*.REL", "Folha Adiantamento - Normal.REL"));
    t[201] = ComFormulario(Relatorio("Prepara Guia INSS", "N", "GPS - Normal*.REL", "GPS - Normal.REL"),
                           "TPreparaGuiaINSS");
    t[202] = ComFormulario(Relatorio("Prepara Relacao FGTS", "N", "FGTS - *.REL", "FGTS - Normal.REL"),
                           "TPreparaRelacaoFGTS");
    t[203] = ComFormulario(Relatorio("Prepara GRRF Rescisorio FGTS", "N", "", ""), "TPreparaRelacaoGRRF");
    t[203].AjustaDataFinal = true;
    t[204] =
        ComFormulario(Relatorio("Prepara Arquivo Seguro Desemprego", "N", "", ""), "TPreparaSeguroDesemprego");
    t[204].AjustaDataFinal = true;
    t[8] = ComFormulario(Relatorio("Prepara Relacao RAIS", "N", "RAIS - *.REL", "RAIS - Normal.REL"),
                         "TPreparaRelacaoRAIS");
    t[9] = ComFormulario(Relatorio("Prepara Informe de Rendimentos", "", "Informe de Rendimentos*.REL",
                                   "Informe de Rendimentos Normal.REL"),
                         "TPreparaInformeRendimentos");
    t[9].DefineLetra = false;
    for (auto& [codigo, ajustes] : t)
      if (ajustes.Formulario.isEmpty()) ajustes.Formulario = QStringLiteral("TListagemDaFolhaAnalitica");
    return t;
  }();
  return tabela;
}

const std::map<std::pair<TDespachante, int>, TAjustesDoFormulario>& TabelaDasListagens() {
  static const std::map<std::pair<TDespachante, int>, TAjustesDoFormulario> tabela = [] {
    std::map<std::pair<TDespachante, int>, TAjustesDoFormulario> t;
    const auto listagem = [](const char* formulario, const char* titulo, const char* mascara, const char* modelo) {
      return ComFormulario(Relatorio(titulo, "", mascara, modelo), formulario);
    };
    t[{TDespachante::AbreFuncionarios, 2}] = listagem("TListagemDosFuncionarios", "Listagem dos Funcionarios",
                                                      "Funcionarios - *.REL", "Funcionarios - Normal.REL");
    t[{TDespachante::AbreFuncionarios, 3}] =
        listagem("TListagemDosFuncionarios", "Listagem dos Funcionarios", "Documentacao - *.REL",
                 "Documentacao - Contrato Experiencia I.REL");
    t[{TDespachante::AbreEventos, 2}] =
        listagem("TListagemDosEventos", "Listagem dos Eventos", "Eventos - *.REL", "Eventos - Normal.REL");
    t[{TDespachante::AbreDepartamentos, 2}] = listagem("TListagemDosDepartamentos", "Listagem dos Departamentos",
                                                       "Departamentos - *.REL", "Departamentos - Normal.REL");
    // The listings have no movement-type letter.
    for (auto& [chave, ajustes] : t) ajustes.DefineLetra = false;
    return t;
  }();
  return tabela;
}

std::function<void(int)>& AposMudarDataAtual() {
  static std::function<void(int)> acao;
  return acao;
}

const std::set<int>& CodigosDe(TDespachante despachante) {
  static const std::set<int> kUm{1};
  static const std::set<int> kSemCodigos{kSemCodigo};
  static const std::set<int> kEmpresas{1, 2, 4, 5};
  static const std::set<int> kFuncionarios{0, 2, 3};
  static const std::set<int> kUmEDois{1, 2};
  static const std::set<int> kDatas{1, 2, 3};
  static const std::set<int> kMovimento{1, 3, 4, 5, 6, 7, 8};
  static const std::set<int> kRelatorios{101, 102, 103, 104, 105, 106, 107, 112, 302, 303, 304, 305, 306,
                                         309, 310, 311, 312, 314, 315, 201, 202, 203, 204, 8,   9};
  switch (despachante) {
    case TDespachante::AbreEmpresas:
      return kEmpresas;
    case TDespachante::AbreFuncionarios:
      return kFuncionarios;
    case TDespachante::AbreEventos:
    case TDespachante::AbreDepartamentos:
    case TDespachante::AbreUsuarios:
      return kUmEDois;
    case TDespachante::MudaDataAtual:
      return kDatas;
    case TDespachante::AbreMovimento:
      return kMovimento;
    case TDespachante::AbreRelatorio:
      return kRelatorios;
    case TDespachante::AbreConfiguracoes:
    case TDespachante::AbreConfiguracaoLancamentos:
    case TDespachante::ConfirmaSaida:
    case TDespachante::Calculadora:
    case TDespachante::PapelDeParedeOriginal:
      return kSemCodigos;
    default:
      return kUm;
  }
}

const TAcaoDoComando* AcaoDe(TDespachante despachante, int codigo) {
  const auto& registro = Registro();
  auto achou = registro.find({despachante, codigo});
  if (achou == registro.end()) achou = registro.find({despachante, kTodosOsCodigos});
  return achou == registro.end() ? nullptr : &achou->second;
}

// Runs what the layers above registered for the code; a known code without a
// screen yet says so, an unknown one does nothing.
void Despacha(TDespachante despachante, int codigo, int modo = 1, const QString& texto = QString()) {
  if (!CodigoConhecido(despachante, codigo)) return;
  const TAcaoDoComando* acao = AcaoDe(despachante, codigo);
  if (!acao) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  // A copy: the action may register or remove commands while it runs.
  const TAcaoDoComando executa = *acao;
  executa(TComando{despachante, codigo, modo, AjustesDoFormulario(despachante, codigo), texto});
}

}  // namespace

const TAjustesDoFormulario* AjustesDoFormulario(TDespachante despachante, int codigo) {
  if (despachante == TDespachante::AbreRelatorio) {
    const auto& tabela = TabelaDosRelatorios();
    const auto achou = tabela.find(codigo);
    return achou == tabela.end() ? nullptr : &achou->second;
  }
  const auto& tabela = TabelaDasListagens();
  const auto achou = tabela.find({despachante, codigo});
  return achou == tabela.end() ? nullptr : &achou->second;
}

void DefineFormCriarESocial(std::function<IFormCriarESocial*()> cria) { FabricaDoESocial() = std::move(cria); }
bool TemFormCriarESocial() { return static_cast<bool>(FabricaDoESocial()); }
void DefineGeraS1210(std::function<void(const QDate&, const QDate&)> gera) { GeradorDoS1210() = std::move(gera); }

void RegistraComando(TDespachante despachante, int codigo, TAcaoDoComando acao) {
  Registro()[{despachante, codigo}] = std::move(acao);
}

void RemoveComando(TDespachante despachante, int codigo) { Registro().erase({despachante, codigo}); }

bool ComandoRegistrado(TDespachante despachante, int codigo) {
  return CodigoConhecido(despachante, codigo) && AcaoDe(despachante, codigo) != nullptr;
}

bool CodigoConhecido(TDespachante despachante, int codigo) {
  // eSocial codes are the event numbers; the form answers the ones it knows,
  // unless the edition lists the codes that open a screen.
  if (despachante == TDespachante::AbreESocial)
    return Edicao().CodigosDoESocial.isEmpty() || Edicao().CodigosDoESocial.contains(codigo);
  return CodigosDe(despachante).count(codigo) > 0;
}

void DefineAposMudarDataAtual(std::function<void(int tipo)> acao) { AposMudarDataAtual() = std::move(acao); }

void ExecutaComando(const TComando& c) {
  switch (c.Despachante) {
    case TDespachante::AbreEmpresas: AbreEmpresas(c.Codigo); break;
    case TDespachante::AbreFuncionarios: AbreFuncionarios(c.Codigo); break;
    case TDespachante::AbreEventos: AbreEventos(c.Codigo); break;
    case TDespachante::AbreDepartamentos: AbreDepartamentos(c.Codigo); break;
    case TDespachante::AbreLotacaoTributaria: AbreLotacaoTributaria(c.Codigo); break;
    case TDespachante::AbreSoftwareHouses: AbreSoftwareHouses(c.Codigo); break;
    case TDespachante::AbreSindicatos: AbreSindicatos(c.Codigo); break;
    case TDespachante::AbrePerfisEmpresas: AbrePerfisEmpresas(c.Codigo); break;
    case TDespachante::AbrePerfisFuncionarios: AbrePerfisFuncionarios(c.Codigo); break;
    case TDespachante::AbreHistoricoFuncionario: AbreHistoricoFuncionario(c.Codigo); break;
    case TDespachante::AbreCargos: AbreCargos(c.Codigo); break;
    case TDespachante::AbreHorarios: AbreHorarios(c.Codigo); break;
    case TDespachante::AbreItinerarios: AbreItinerarios(c.Codigo); break;
    case TDespachante::AbreEstados: AbreEstados(c.Codigo); break;
    case TDespachante::AbreCidades: AbreCidades(c.Codigo); break;
    case TDespachante::AbreTabelasDeCalculo: AbreTabelasDeCalculo(c.Codigo); break;
    case TDespachante::AbreParticipantes: AbreParticipantes(c.Codigo); break;
    case TDespachante::AbreGruposContabeis: AbreGruposContabeis(c.Codigo); break;
    case TDespachante::AbreContabilizacao: AbreContabilizacao(c.Codigo); break;
    case TDespachante::AbreCalculoNumMeses: AbreCalculoNumMeses(c.Codigo); break;
    case TDespachante::AbreUsuarios: AbreUsuarios(c.Codigo); break;
    case TDespachante::AbreConfiguracoes: AbreConfiguracoes(); break;
    case TDespachante::AbreConfiguracaoLancamentos: AbreConfiguracaoLancamentos(); break;
    case TDespachante::AbreSobre: AbreSobre(c.Codigo); break;
    case TDespachante::MudaDataAtual: MudaDataAtual(c.Codigo); break;
    case TDespachante::AbreMovimento: AbreMovimento(c.Codigo, c.Modo); break;
    case TDespachante::AbreRelatorio: AbreRelatorio(c.Codigo); break;
    case TDespachante::AbreESocial: AbreESocial(c.Codigo, c.Texto); break;
    case TDespachante::ConfirmaSaida: ConfirmaSaida(); break;
    case TDespachante::Calculadora: Despacha(TDespachante::Calculadora, kSemCodigo); break;
    case TDespachante::PapelDeParedeOriginal: RestauraPapelDeParedeOriginal(); break;
  }
}

void AbreEmpresas(int tipo) {
  // The choice (1, and 5 that confirms at once) runs with the menus put away.
  if ((tipo == 1 || tipo == 5) && ComandoRegistrado(TDespachante::AbreEmpresas, tipo))
    if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->EscondeMenusDaEmpresa();
  Despacha(TDespachante::AbreEmpresas, tipo);
}

void AbreFuncionarios(int tipo) { Despacha(TDespachante::AbreFuncionarios, tipo); }
void AbreEventos(int tipo) { Despacha(TDespachante::AbreEventos, tipo); }
void AbreDepartamentos(int tipo) { Despacha(TDespachante::AbreDepartamentos, tipo); }
void AbreLotacaoTributaria(int tipo) { Despacha(TDespachante::AbreLotacaoTributaria, tipo); }
void AbreSoftwareHouses(int tipo) { Despacha(TDespachante::AbreSoftwareHouses, tipo); }
void AbreSindicatos(int tipo) { Despacha(TDespachante::AbreSindicatos, tipo); }
void AbrePerfisEmpresas(int tipo) { Despacha(TDespachante::AbrePerfisEmpresas, tipo); }
void AbrePerfisFuncionarios(int tipo) { Despacha(TDespachante::AbrePerfisFuncionarios, tipo); }
void AbreHistoricoFuncionario(int tipo) { Despacha(TDespachante::AbreHistoricoFuncionario, tipo); }
void AbreCargos(int tipo) { Despacha(TDespachante::AbreCargos, tipo); }
void AbreHorarios(int tipo) { Despacha(TDespachante::AbreHorarios, tipo); }
void AbreItinerarios(int tipo) { Despacha(TDespachante::AbreItinerarios, tipo); }
void AbreEstados(int tipo) { Despacha(TDespachante::AbreEstados, tipo); }
void AbreCidades(int tipo) { Despacha(TDespachante::AbreCidades, tipo); }
void AbreTabelasDeCalculo(int tipo) { Despacha(TDespachante::AbreTabelasDeCalculo, tipo); }
void AbreParticipantes(int tipo) { Despacha(TDespachante::AbreParticipantes, tipo); }
void AbreGruposContabeis(int tipo) { Despacha(TDespachante::AbreGruposContabeis, tipo); }
void AbreContabilizacao(int tipo) { Despacha(TDespachante::AbreContabilizacao, tipo); }
void AbreCalculoNumMeses(int tipo) { Despacha(TDespachante::AbreCalculoNumMeses, tipo); }
void AbreUsuarios(int tipo) { Despacha(TDespachante::AbreUsuarios, tipo); }
void AbreConfiguracoes() { Despacha(TDespachante::AbreConfiguracoes, kSemCodigo); }
void AbreConfiguracaoLancamentos() {
  if (Edicao().ConfiguracaoDeLancamentos) Despacha(TDespachante::AbreConfiguracaoLancamentos, kSemCodigo);
}
void AbreSobre(int tipo) { Despacha(TDespachante::AbreSobre, tipo); }

void MudaDataAtual(int tipo) {
  if (!CodigoConhecido(TDespachante::MudaDataAtual, tipo)) return;
  if (tipo == 1) {
    if (!ComandoRegistrado(TDespachante::MudaDataAtual, 1)) {
      Mensagem(kOpcaoIndisponivel);
      return;
    }
    Despacha(TDespachante::MudaDataAtual, 1);
  }
  if (const auto acao = AposMudarDataAtual()) acao(tipo);
}

void AbreMovimento(int tipo, int modo) {
  // The generation asks first only when it can open at all.
  if ((tipo == 3 || tipo == 6) && ComandoRegistrado(TDespachante::AbreMovimento, tipo) &&
      Pergunta(QStringLiteral("Deseja Lançar Antes as Férias e Rescisões ?"), QStringLiteral("S")) ==
          QLatin1String("S"))
    AbreMovimento(1, 2);
  Despacha(TDespachante::AbreMovimento, tipo, modo);
}

void AbreRelatorio(int codigo) {
  if (!CodigoConhecido(TDespachante::AbreRelatorio, codigo)) return;
  AtualizaListaDeDiretorios();
  Despacha(TDespachante::AbreRelatorio, codigo);
  AtualizaListaDeDiretorios();
}

namespace {

// A form of its own for one eSocial routine: closed (and so freed) when still
// visible, the base folder current again.
void NoFormularioDoESocial(const std::function<void(IFormCriarESocial&)>& operacao) {
  if (!TemFormCriarESocial()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  IFormCriarESocial* form = FabricaDoESocial()();
  operacao(*form);
  if (form->Visivel()) form->Fecha();
  AtualizaListaDeDiretorios();
}

}  // namespace

void AbreESocial(int codigo, const QString& texto) {
  AtualizaListaDeDiretorios();
  // The sending program has no code that creates rows: a code of its list
  // opens that screen, any other only points at the base folder.
  if (!Edicao().CodigosDoESocial.isEmpty()) {
    Despacha(TDespachante::AbreESocial, codigo, 1, texto);
    AtualizaListaDeDiretorios();
    return;
  }
  if (!TemFormCriarESocial()) {
    Despacha(TDespachante::AbreESocial, codigo, 1, texto);
    AtualizaListaDeDiretorios();
    return;
  }
  IFormCriarESocial* form = FabricaDoESocial()();
  form->PreparaFormulario();
  form->EscondePanelOpcoes();
  form->LimpaEventos();
  form->Cria(codigo);
  // Asked before the form closes (closing may end it). A creation that
  // stored nothing has listed its refusals already.
  const bool gravou = form->GravouAlgo();
  if (form->Visivel()) form->Fecha();
  if (gravou) Mensagem(QStringLiteral("Processamento Concluído!"));
  AtualizaListaDeDiretorios();
}

void CriaS1010DosEventos(const QString& filtro1, const QString& filtro2) {
  NoFormularioDoESocial([&](IFormCriarESocial& form) { form.CriaS1010(filtro1, filtro2); });
}

void CriaS1200DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  NoFormularioDoESocial([&](IFormCriarESocial& form) { form.CriaS1200(controle, log); });
}

void CriaS2299DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  NoFormularioDoESocial([&](IFormCriarESocial& form) { form.CriaS2299(controle, log); });
}

void DefineListagemAnualDeFerias(TListagemAnualDeFerias listagem) { ListagemDeFerias() = std::move(listagem); }

void ListagemAnualDeFerias(const QString& codigo, const QDate& admissao, const QDate& fimDaCompetencia) {
  if (!ListagemDeFerias()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  AtualizaListaDeDiretorios();
  ListagemDeFerias()(codigo, admissao, fimDaCompetencia);
  AtualizaListaDeDiretorios();
}

void GeraS1210(const QDate& inicio, const QDate& fim) {
  if (!GeradorDoS1210()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  GeradorDoS1210()(inicio, fim);
  AtualizaListaDeDiretorios();
}

void ConfirmaSaida() {
  if (Pergunta(QStringLiteral("Tem certeza que deseja encerrar o programa ?"), QStringLiteral("S")) !=
      QLatin1String("S"))
    return;
  if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->Fecha();
}
