/*
 * Builds the program's menus as plain data: nested TItemDeMenu values that pair a text with a
 * dispatcher, a code and a mode. Small helpers make single entries, four builders nest them into a
 * main and a quick-access tree for the sending program and for the other case, and the two public
 * functions choose between them by Edicao().Menus. The trees are made once, on first use, and
 * handed out as const references, so an entry's state cannot be changed through them later. The
 * position of an entry in its list is its position in the menu.
 */
#include "datamodules/ArvoreDoMenu.h"

#include "foundation/EdicaoDoPrograma.h"

namespace {

using D = TDespachante;

// Makes an entry that runs a command. Both numbers default to 1, so the "Cargos" entry, given only
// D::AbreCargos, carries {AbreCargos, 1, 1}, and the monthly payroll entry carries {AbreRelatorio,
// 309, 1}. Several entries may share a dispatcher and differ only by code, so an entry that must
// not get 1 has to pass its number explicitly, as those with 0 or kSemCodigo do.
TItemDeMenu Item(const QString& texto, D despachante, int codigo = 1, int modo = 1) {
  TItemDeMenu item;
  item.Texto = texto;
  // Giving the optional a value is what makes the entry a command; the required level stays 0 and
  // the entry stays visible unless the builder changes them.
  item.Comando = TComando{despachante, codigo, modo};
  return item;
}

// Makes a submenu: Comando is left without a value, so the entry has only its items. An empty list
// would give an entry with neither, the same shape that SemComando returns.
TItemDeMenu Sub(const QString& texto, QList<TItemDeMenu> itens) {
  TItemDeMenu item;
  item.Texto = texto;
  // The list came in by value, so moving it hands over the nested entries without one more copy.
  item.Itens = std::move(itens);
  return item;
}

// Makes an entry with neither command nor items, so code that walks the tree must test Comando
// before using it. Informativo separates two kinds of such entries: the eSocial product line under
// the main menu's help sets it, while "&Listagem dos Participantes" leaves it false.
TItemDeMenu SemComando(const QString& texto, bool informativo = false) {
  TItemDeMenu item;
  item.Texto = texto;
  item.Informativo = informativo;
  return item;
}

// Adds a shortcut to a finished entry of either kind: the main menu wraps a command with it for
// Ctrl+L and the whole reports submenu for Ctrl+R. It changes its own copy, so the returned entry
// must be used in place of the argument.
TItemDeMenu ComAtalho(TItemDeMenu item, const QString& atalho) {
  item.Atalho = atalho;
  return item;
}

// The quick-access menu's wallpaper entries: both bring the built-in one back.
TItemDeMenu PapelDeParede() {
  // Both quick-access builders end with this submenu, so a change here shows in both programs.
  return Sub(QStringLiteral("Papel de Parede"),
             {
                 Item(QStringLiteral("Original"), D::PapelDeParedeOriginal, kSemCodigo),
                 Item(QStringLiteral("Arraste uma imgem para o programa"), D::PapelDeParedeOriginal, kSemCodigo),
             });
}

// The payroll reports shared by the main menu (`rapido` false) and the quick-access menu (`rapido`
// true). Keeping one list means a report added or renumbered here changes in both menus at once,
// unlike the receipts, whose entries each builder writes out for itself.
QList<TItemDeMenu> FolhasNormais(bool rapido) {
  // The order is more than layout, because the swap below works by position, counted from 0: 6 is
  // report 306 and 7 is report 314. The quick-access menu therefore runs 305, 314, 306, 303 where
  // the main menu runs 305, 306, 314, 303. An entry inserted or removed before these two would
  // make the swap hit other reports, so the two positions must be adjusted with it.
  QList<TItemDeMenu> folhas{
      Item(QStringLiteral("Folha Mensal Analitica                  "), D::AbreRelatorio, 309),
      Item(QStringLiteral("Folha de Ferias   "), D::AbreRelatorio, 310),
      Item(QStringLiteral("Folha de 13º Salario   "), D::AbreRelatorio, 311),
      Item(QStringLiteral("Folha de Adiantamento"), D::AbreRelatorio, 315),
      Item(QStringLiteral("Folha de Eventos Selecionados   "), D::AbreRelatorio, 304),
      Item(QStringLiteral("Folha Pro Labore   "), D::AbreRelatorio, 305),
      Item(QStringLiteral("Folha Prestadores de Serviço"), D::AbreRelatorio, 306),
      Item(QStringLiteral("Folha de Afastamentos"), D::AbreRelatorio, 314),
      Item(QStringLiteral("Folha Contabil   "), D::AbreRelatorio, 303),
      Item(QStringLiteral("Folha Sintetica   "), D::AbreRelatorio, 302),
  };
  // The quick-access menu lists the leaves before the service providers.
  if (rapido) folhas.swapItemsAt(6, 7);
  return folhas;
}

// Builds the full menu bar, used whenever the edition does not ask for the sending program's
// menus. The nesting of the Sub calls is the nesting of the menus, and the four outermost ones are
// the top items.
QList<TItemDeMenu> CriaMenuPrincipal() {
  // Made ahead of the tree because the helpers take no level: the entry needs a name so that its
  // field can be set before it is copied into the list.
  TItemDeMenu configuraLancamentos = Item(QStringLiteral("Configura &Lancamentos"), D::AbreConfiguracaoLancamentos,
                                          kSemCodigo);
  // The only entry of this tree with a level of its own; the others keep 0. It must be set before
  // the return below, since the list takes a copy and a later change would not reach it.
  configuraLancamentos.NivelExigido = 4;

  // The codes are the contract with the dispatchers, not the texts: AbreEmpresas gets 1, 2 or 4
  // depending on the entry, and AbreFuncionarios gets 0 for the register but 2 and 3 for its two
  // reports. A text can be reworded freely, while a changed code runs something else. An ampersand
  // in a text marks the mnemonic letter in Qt menus, and the trailing blanks belong to the text,
  // so a search by exact text must include them.
  return {
      Sub(QStringLiteral("&Arquivo"),
          {
              Sub(QStringLiteral("&Empresas"),
                  {
                      Item(QStringLiteral("&Escolhe..."), D::AbreEmpresas, 1),
                      Item(QStringLiteral("&Cadastra Empresas"), D::AbreEmpresas, 2),
                      Item(QStringLiteral("Dados Complementares da Empresa"), D::AbreEmpresas, 4),
                      Item(QStringLiteral("Perfis de Empresas"), D::AbrePerfisEmpresas),
                      Item(QStringLiteral("Lotação Tributária"), D::AbreLotacaoTributaria),
                      Item(QStringLiteral("Software Houses"), D::AbreSoftwareHouses),
                  }),
              Item(QStringLiteral("&Contabilizar"), D::AbreContabilizacao),
              Item(QStringLiteral("&Sair.."), D::ConfirmaSaida, kSemCodigo),
          }),
      Sub(QStringLiteral("Gestao de &Pessoal"),
          {
              Sub(QStringLiteral("&Cadastros              "),
                  {
                      Sub(QStringLiteral("Trabalhadores          "),
                          {
                              Item(QStringLiteral("Funcionários, Sócios e Outros"), D::AbreFuncionarios, 0),
                              Item(QStringLiteral("Cadastro de Perfis de Trabalhadores"), D::AbrePerfisFuncionarios),
                          }),
                      Item(QStringLiteral("Cargos"), D::AbreCargos),
                      Item(QStringLiteral("Horarios"), D::AbreHorarios),
                      Sub(QStringLiteral("Departamentos/Tomadores"),
                          {
                              Item(QStringLiteral("Cadastro de Departamentos   "), D::AbreDepartamentos, 1),
                              Item(QStringLiteral("Listagem dos Departamentos   "), D::AbreDepartamentos, 2),
                          }),
                      Sub(QStringLiteral("Sindicatos"), {Item(QStringLiteral("Cadastro de Sindicatos"), D::AbreSindicatos)}),
                      Sub(QStringLiteral("Eventos (Rubricas)"),
                          {
                              Item(QStringLiteral("Cadastro de Eventos              "), D::AbreEventos, 1),
                              Item(QStringLiteral("Listagem dos Eventos   "), D::AbreEventos, 2),
                          }),
                      Sub(QStringLiteral("Tabelas   "),
                          {Item(QStringLiteral("&Cadastro de Tabelas   "), D::AbreTabelasDeCalculo)}),
                      Sub(QStringLiteral("Cadastro de &Participantes"),
                          {
                              Item(QStringLiteral("&Participantes"), D::AbreParticipantes),
                              SemComando(QStringLiteral("&Listagem dos Participantes")),
                          }),
                      Item(QStringLiteral("Cadastro de &Estados"), D::AbreEstados),
                      Item(QStringLiteral("Cadastro de Cidades"), D::AbreCidades),
                      Item(QStringLiteral("Itinerários para Vale Transporte"), D::AbreItinerarios),
                  }),
              Sub(QStringLiteral("&Movimento"),
                  {
                      ComAtalho(Item(QStringLiteral("&Lançamento Mensais"), D::AbreMovimento, 1, 1),
                                QStringLiteral("Ctrl+L")),
                      Item(QStringLiteral("Gerar Folha Automaticamente"), D::AbreMovimento, 3, 1),
                      Item(QStringLiteral("Pagamentos da Folha"), D::AbreMovimento, 8, 1),
                      Item(QStringLiteral("Fechar Folha"), D::AbreMovimento, 7, 1),
                  }),
              ComAtalho(
                  Sub(QStringLiteral("&Relatorios"),
                      {
                          Sub(QStringLiteral("Funcionarios - Relatórios "),
                              {
                                  Item(QStringLiteral("Listagem Simples"), D::AbreFuncionarios, 2),
                                  Item(QStringLiteral("Documentação"), D::AbreFuncionarios, 3),
                              }),
                          Sub(QStringLiteral("Recibos                                            "),
                              {
                                  Item(QStringLiteral("Recibo Mensal"), D::AbreRelatorio, 101),
                                  Item(QStringLiteral("Recibo de Ferias   "), D::AbreRelatorio, 102),
                                  Item(QStringLiteral("Recibo de 13º &Salário"), D::AbreRelatorio, 103),
                                  Item(QStringLiteral("Recibo de Adiantamento"), D::AbreRelatorio, 112),
                                  Item(QStringLiteral("Recibo de Eventos Selecionados   "), D::AbreRelatorio, 105),
                                  Item(QStringLiteral("Recibo Pro-Labore   "), D::AbreRelatorio, 106),
                                  Item(QStringLiteral("Recibo de Afastamento"), D::AbreRelatorio, 107),
                              }),
                          Sub(QStringLiteral("Folhas de Pagamento - Normais   "), FolhasNormais(false)),
                          Sub(QStringLiteral("Rescisões"),
                              {
                                  Item(QStringLiteral("Rescisao de Contrato   "), D::AbreRelatorio, 104),
                                  Item(QStringLiteral("Resumo das Rescisoes   "), D::AbreRelatorio, 312),
                              }),
                          Sub(QStringLiteral("Outros Relatorios   "),
                              {Item(QStringLiteral("Informe de Rendimentos"), D::AbreRelatorio, 9)}),
                          Sub(QStringLiteral("Geração de Arquivos e Guias"),
                              {
                                  Item(QStringLiteral("GPS Guia de INSS"), D::AbreRelatorio, 201),
                                  Item(QStringLiteral("Sefip Guia de FGTS"), D::AbreRelatorio, 202),
                                  Item(QStringLiteral("GRRF Guia Rescisoria FGTS"), D::AbreRelatorio, 203),
                                  Item(QStringLiteral("Seguro Desemprego"), D::AbreRelatorio, 204),
                                  Item(QStringLiteral("Relacao Anual RAIS   "), D::AbreRelatorio, 8),
                              }),
                      }),
                  QStringLiteral("Ctrl+R")),
          }),
      Sub(QStringLiteral("O&utros"),
          {
              Item(QStringLiteral("&Muda Data..."), D::MudaDataAtual, 1),
              Sub(QStringLiteral("Muda &Senha"),
                  {
                      Item(QStringLiteral("&Cadastra Novos Usuarios"), D::AbreUsuarios, 1),
                      Item(QStringLiteral("Cadastra/Altera &Senhas"), D::AbreUsuarios, 2),
                  }),
              Sub(QStringLiteral("&Configurações       "),
                  {
                      Item(QStringLiteral("Configuracoes Gerais"), D::AbreConfiguracoes, kSemCodigo),
                      configuraLancamentos,
                  }),
          }),
      Sub(QStringLiteral("A&juda"),
          {
              Item(QStringLiteral("&Sobre o Programa ZEV"), D::AbreSobre, 1),
              Sub(QStringLiteral("&Outros Produtos da Brisca"),
                  {SemComando(QStringLiteral("zev800aeSocial - Envio dos eventos do eSocial"), true)}),
          }),
  };
}

// Builds the quick-access menu that goes with the full menu bar. Most commands repeat the main
// tree under shorter texts, but a few exist only here: codes 5 and 6 of AbreMovimento, the count
// of months worked, the calculator and the wallpaper.
QList<TItemDeMenu> CriaMenuRapido() {
  // Apart from the shared payroll list, nothing ties these entries to their twins in
  // CriaMenuPrincipal. If the monthly receipt stopped being report 101, both builders would need
  // the new number, or the two menus would run different reports under the same name.
  return {
      Item(QStringLiteral("&Lancamentos"), D::AbreMovimento, 1, 1),
      Item(QStringLiteral("Pagamentos da Folha"), D::AbreMovimento, 8, 1),
      Item(QStringLiteral("Altera Data Atual"), D::MudaDataAtual, 1),
      Item(QStringLiteral("Gerar Folha Automaticamente"), D::AbreMovimento, 3, 1),
      Item(QStringLiteral("Repete Folha do Mês Anterior"), D::AbreMovimento, 6, 1),
      Item(QStringLiteral("Fechar Folha"), D::AbreMovimento, 7, 1),
      Item(QStringLiteral("Bloquear Folha"), D::AbreMovimento, 5, 1),
      Sub(QStringLiteral("Funcionários, Sócios e Outros"),
          {
              Item(QStringLiteral("Cadastros"), D::AbreFuncionarios, 0),
              Sub(QStringLiteral("Relatórios"),
                  {
                      Item(QStringLiteral("Listagem Simples"), D::AbreFuncionarios, 2),
                      Item(QStringLiteral("Documentação"), D::AbreFuncionarios, 3),
                  }),
              Item(QStringLiteral("Perfis de Funcionarios"), D::AbrePerfisFuncionarios),
          }),
      Sub(QStringLiteral("Folhas de Pagamento - Normais   "), FolhasNormais(true)),
      Sub(QStringLiteral("Recibos"),
          {
              Item(QStringLiteral("&Recibo Mensal"), D::AbreRelatorio, 101),
              Item(QStringLiteral("Re&cibo de Ferias"), D::AbreRelatorio, 102),
              Item(QStringLiteral("Recibo &de 13º Salário"), D::AbreRelatorio, 103),
              Item(QStringLiteral("Recibo de Adiantamento"), D::AbreRelatorio, 112),
              Item(QStringLiteral("Recibo de &Eventos Selecionados"), D::AbreRelatorio, 105),
              Item(QStringLiteral("Rec&ibo Pro Labore"), D::AbreRelatorio, 106),
              Item(QStringLiteral("Recibo de Afastamento"), D::AbreRelatorio, 107),
          }),
      Sub(QStringLiteral("Re&scisões"),
          {
              Item(QStringLiteral("Re&scisão de Contrato"), D::AbreRelatorio, 104),
              Item(QStringLiteral("Resumo das Rescisoes   "), D::AbreRelatorio, 312),
          }),
      Sub(QStringLiteral("Geração de Arquivos e Guias"),
          {
              Item(QStringLiteral("GPS Guia de INSS"), D::AbreRelatorio, 201),
              Item(QStringLiteral("SEFIP Guia de FGTS"), D::AbreRelatorio, 202),
              Item(QStringLiteral("GRRF Guia Rescisoria FGTS"), D::AbreRelatorio, 203),
              Item(QStringLiteral("Seguro Desemprego"), D::AbreRelatorio, 204),
              Item(QStringLiteral("RAIS"), D::AbreRelatorio, 8),
          }),
      Item(QStringLiteral("Eventos (Rubricas)"), D::AbreEventos, 1),
      Item(QStringLiteral("Tabelas"), D::AbreTabelasDeCalculo),
      Item(QStringLiteral("Conta&bilização"), D::AbreContabilizacao),
      Item(QStringLiteral("Informe de Rendimentos"), D::AbreRelatorio, 9),
      Item(QStringLiteral("Calcula Nº de Meses Trabalhados"), D::AbreCalculoNumMeses),
      Item(QStringLiteral("&Calculadora"), D::Calculadora, kSemCodigo),
      PapelDeParede(),
  };
}

// The sending program's menus: only the eSocial work, over rows the main
// program created. Entries the original kept hidden without an action are left
// out; the hidden "Configura &Lancamentos" keeps its level check.
QList<TItemDeMenu> CriaMenuEnvio() {
  // Named for the same reason as in CriaMenuPrincipal: two fields have to be changed before the
  // entry is copied into the tree.
  TItemDeMenu configuraLancamentos = Item(QStringLiteral("Configura &Lancamentos"), D::AbreConfiguracaoLancamentos,
                                          kSemCodigo);
  // Level and visibility are separate fields, so hiding the entry does not lower the level it asks
  // for.
  configuraLancamentos.NivelExigido = 4;
  // Only the flag hides it. The entry still takes its place between "Configuracoes Gerais" and
  // "Configura eSocial", so code that counts positions in that submenu must count it too.
  configuraLancamentos.Visivel = false;

  // One dispatcher, AbreESocial, serves all the eSocial entries, and the code selects the work.
  // Codes 1 to 4 go to the general entries (messages, settings, certificate, other actions), and
  // the five-digit ones to the events: S-1000 carries 11000 and S-2299 carries 12299. The code
  // cannot be worked out from the text in every case, as S-1200 carries 12000 both here and in the
  // quick-access menu, so copy the number from an existing entry.
  return {
      Sub(QStringLiteral("&Arquivo   "),
          {
              Sub(QStringLiteral("&Empresas"),
                  {
                      Item(QStringLiteral("&Escolhe..."), D::AbreEmpresas, 1),
                      Item(QStringLiteral("S-1000 Empregador"), D::AbreESocial, 11000),
                      Item(QStringLiteral("S-1005 Dados do Establecimento"), D::AbreESocial, 11005),
                      Item(QStringLiteral("S-1020 Lotação Tributária"), D::AbreESocial, 11020),
                  }),
              Sub(QStringLiteral("eSocial"),
                  {
                      Item(QStringLiteral("Configurar Certificado eSocial"), D::AbreESocial, 3),
                      Item(QStringLiteral("Outras Ações eSocial"), D::AbreESocial, 4),
                  }),
              Item(QStringLiteral("&Sair.."), D::ConfirmaSaida, kSemCodigo),
          }),
      Sub(QStringLiteral("&Envio eSocial     "),
          {
              Sub(QStringLiteral("&Cadastros              "),
                  {
                      Sub(QStringLiteral("Trabalhadores"),
                          {
                              Item(QStringLiteral("S-2200 Funcionarios     "), D::AbreESocial, 12200),
                              Item(QStringLiteral("S-2300 Sócios,Estagiários,Diretores...     "), D::AbreESocial,
                                   12300),
                          }),
                      Item(QStringLiteral("S-1030 Cargos"), D::AbreESocial, 11030),
                      Item(QStringLiteral("S-1050 Horarios"), D::AbreESocial, 11050),
                      Item(QStringLiteral("S-1010 Rubricas              "), D::AbreESocial, 11010),
                  }),
              Sub(QStringLiteral("Movimento"),
                  {
                      Item(QStringLiteral("S-1200 Remuneração"), D::AbreESocial, 12000),
                      Item(QStringLiteral("S-2299 Rescisões"), D::AbreESocial, 12299),
                      Item(QStringLiteral("S-1210 Pagamento da Folha"), D::AbreESocial, 11210),
                      Item(QStringLiteral("Mensageria eSocial"), D::AbreESocial, 1),
                  }),
          }),
      Sub(QStringLiteral("O&utros     "),
          {
              Item(QStringLiteral("&Muda Data..."), D::MudaDataAtual, 1),
              Sub(QStringLiteral("Muda &Senha"),
                  {
                      Item(QStringLiteral("&Cadastra Novos Usuarios"), D::AbreUsuarios, 1),
                      Item(QStringLiteral("Cadastra/Altera &Senhas"), D::AbreUsuarios, 2),
                  }),
              Sub(QStringLiteral("&Configurações       "),
                  {
                      Item(QStringLiteral("Configuracoes Gerais"), D::AbreConfiguracoes, kSemCodigo),
                      configuraLancamentos,
                      Item(QStringLiteral("Configura eSocial"), D::AbreESocial, 2),
                  }),
          }),
      Sub(QStringLiteral("A&juda"), {Item(QStringLiteral("&Sobre o Programa ZEV"), D::AbreSobre, 1)}),
  };
}

// Builds the quick-access menu of the sending program: the payroll and worker events, then the
// date, the calculator and the wallpaper, all on one level except the last.
QList<TItemDeMenu> CriaMenuRapidoEnvio() {
  // The event codes repeat those of CriaMenuEnvio, for example 11210 for S-1210, although the text
  // is shorter here. A code changed in one builder has to be changed in the other.
  return {
      Item(QStringLiteral("S-1200 Remuneração"), D::AbreESocial, 12000),
      Item(QStringLiteral("S-1210 Pagamentos"), D::AbreESocial, 11210),
      Item(QStringLiteral("S-2299 Rescisões"), D::AbreESocial, 12299),
      Item(QStringLiteral("Altera Data Atual"), D::MudaDataAtual, 1),
      Item(QStringLiteral("S-2200 Funcionários com Vínculo"), D::AbreESocial, 12200),
      Item(QStringLiteral("S-2300 Sócios,Estagiários,Diretores...     "), D::AbreESocial, 12300),
      Item(QStringLiteral("&Calculadora"), D::Calculadora, kSemCodigo),
      PapelDeParede(),
  };
}

}  // namespace

const QList<TItemDeMenu>& ItensDoMenuPrincipal() {
  // Function-local statics are built on the first call and kept until the program ends, so the
  // returned reference stays valid and later calls cost only the choice below. Both trees are
  // built even though a call returns just one.
  static const QList<TItemDeMenu> principal = CriaMenuPrincipal();
  static const QList<TItemDeMenu> envio = CriaMenuEnvio();
  // The edition is read again on each call, not stored with the trees. Whatever value Menus has
  // other than EnvioESocial leads to the main program's tree, so a new value of that enumeration
  // would get the full menu until a case is added here.
  return Edicao().Menus == TMenusDoPrograma::EnvioESocial ? envio : principal;
}

// Works like ItensDoMenuPrincipal, with its own pair of trees. The two functions must test the
// same condition, otherwise the menu bar of one program would appear with the quick-access menu of
// the other.
const QList<TItemDeMenu>& ItensDoMenuRapido() {
  static const QList<TItemDeMenu> principal = CriaMenuRapido();
  static const QList<TItemDeMenu> envio = CriaMenuRapidoEnvio();
  return Edicao().Menus == TMenusDoPrograma::EnvioESocial ? envio : principal;
}
