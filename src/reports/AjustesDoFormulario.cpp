/*
 * Holds the opening settings of the report, guide and listing screens in two constant tables and
 * looks them up by dispatcher and code. Reports and guides are keyed by code alone; listings are
 * keyed by dispatcher and code together. Entries are composed from small functions that each take
 * a settings value, change a few fields and return it, so they can be nested. Each table is built
 * on its first lookup and never changes afterwards, which lets callers receive plain pointers into
 * it.
 */
#include "reports/AjustesDoFormulario.h"

#include <map>
#include <utility>

namespace {

const QString kDescricaoDosAfastamentos = QStringLiteral(
    "Permite obter uma listagem dos afastamentos efetuados do período. Escolha o período desejado, os outros "
    "campos são opcionais.");

// Starting point of every entry: fills the four texts and leaves the other fields at their struct
// defaults. The arguments are all of the same type, so a swapped mask and template would still
// compile. fromUtf8 keeps accented titles such as "Folha Analítica" intact.
TAjustesDoFormulario Relatorio(const char* titulo, const char* letra, const char* mascara, const char* modelo) {
  TAjustesDoFormulario a;
  a.Titulo = QString::fromUtf8(titulo);
  a.Letra = QString::fromUtf8(letra);
  a.Mascara = QString::fromUtf8(mascara);
  a.ModeloPadrao = QString::fromUtf8(modelo);
  return a;
}

// Works on its own copy and returns it, like the functions below, so the result of Relatorio can
// be passed straight in. Entries that skip it get the common form at the end of the table.
TAjustesDoFormulario ComFormulario(TAjustesDoFormulario a, const char* formulario) {
  a.Formulario = QString::fromUtf8(formulario);
  return a;
}

// Turns on the message fields that a receipt screen shows.
TAjustesDoFormulario Recibo(TAjustesDoFormulario a) {
  a.MensagensDoRecibo = true;
  return a;
}

TAjustesDoFormulario ComDescricao(TAjustesDoFormulario a, const QString& descricao) {
  a.Descricao = descricao;
  return a;
}

// Sets two flags together: the advance preset, and the event selection group in which that preset
// is shown.
TAjustesDoFormulario Adiantamento(TAjustesDoFormulario a) {
  a.PresetAdiantamento = true;
  a.SelecaoDeEventos = true;
  return a;
}

// Puts the phrase between two fixed parts: "da folha de prestadores de serviços" gives "Permite
// obter uma listagem da folha de prestadores de serviços do período." followed by the advice on
// the fields. The phrase needs no space at either end.
QString DescricaoDoPeriodo(const char* oQue) {
  return QStringLiteral("Permite obter uma listagem ") + QString::fromUtf8(oQue) +
         QStringLiteral(" do período. Escolha o período desejado, os outros campos são opcionais.");
}

// The lambda fills a local map once, and the static constant keeps the result for the rest of the
// program. Since no entry is added or removed later, the addresses handed out by
// AjustesDoFormulario stay valid.
const std::map<int, TAjustesDoFormulario>& TabelaDosRelatorios() {
  static const std::map<int, TAjustesDoFormulario> tabela = [] {
    std::map<int, TAjustesDoFormulario> t;
    t[101] = Recibo(Relatorio("Listagem do Recibo Mensal", "N", "Recibo M*.REL", "Recibo Mensal Form. Verde.REL"));
    t[102] = Recibo(Relatorio("Listagem do Recibo de Férias", "F", "Recibo Ferias*.REL",
                              "Recibo Ferias em Branco Com Aviso.REL"));
    t[103] = Recibo(
        Relatorio("Listagem do Recibo de 13ºSalário", "D", "Recibo M*.REL", "Recibo Mensal Form. Verde.REL"));
    t[104] = Relatorio("Rescisao", "R", "Rescisao*.REL", "Rescisao Formulario Branco - Normal.REL");
    // Flags without a helper of their own are set on the stored entry, which must already have
    // been assigned: assigning t[104] afterwards would reset the flag to false.
    t[104].CamposDaRescisao = true;
    t[105] = Recibo(
        Relatorio("Recibo Evento Selecionado", "", "Recibo Ad*.REL", "Recibo Adiantamento Form. Verde.REL"));
    // Shows the event selection without the advance preset; code 112 uses the same mask and
    // template but sets both.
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
    // No mask and no template: codes 203 and 204 run the end-date adjustment in place of the
    // template preparation.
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
    // Not the same as an empty letter: with false the label is left untouched, while an empty
    // letter with true means that no letter is shown.
    t[9].DefineLetra = false;
    // Has to come after the last entry. It gives the common form to the entries still without one,
    // so 101 gets TListagemDaFolhaAnalitica while 201 keeps TPreparaGuiaINSS, and no entry leaves
    // here with an empty form.
    for (auto& [codigo, ajustes] : t)
      if (ajustes.Formulario.isEmpty()) ajustes.Formulario = QStringLiteral("TListagemDaFolhaAnalitica");
    return t;
  }();
  return tabela;
}

// The key needs the dispatcher as well, because code 2 stands for a different listing under
// AbreFuncionarios, AbreEventos and AbreDepartamentos.
const std::map<std::pair<TDespachante, int>, TAjustesDoFormulario>& TabelaDasListagens() {
  static const std::map<std::pair<TDespachante, int>, TAjustesDoFormulario> tabela = [] {
    std::map<std::pair<TDespachante, int>, TAjustesDoFormulario> t;
    // Takes the form first, unlike Relatorio, and passes an empty letter.
    const auto listagem = [](const char* formulario, const char* titulo, const char* mascara, const char* modelo) {
      return ComFormulario(Relatorio(titulo, "", mascara, modelo), formulario);
    };
    t[{TDespachante::AbreFuncionarios, 2}] = listagem("TListagemDosFuncionarios", "Listagem dos Funcionarios",
                                                      "Funcionarios - *.REL", "Funcionarios - Normal.REL");
    // Same form and title as code 2; only the templates offered and the one selected differ.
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

}  // namespace

// AbreRelatorio is searched only in the first table and any other dispatcher only in the second.
// AbreFuncionarios with 3 finds an entry; with 1 it gives nullptr, which the caller must test for.
// find is used so that an unknown code adds nothing. The result belongs to the static table and
// must not be deleted.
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

