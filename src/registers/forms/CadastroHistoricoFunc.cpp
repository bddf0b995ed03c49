#include "registers/forms/CadastroHistoricoFunc.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"

namespace {

const QStringList kTipos = {QStringLiteral("Férias"),
                            QStringLiteral("Afastamentos"),
                            QStringLiteral("Alteração Salarial"),
                            QStringLiteral("Alteração de Cargo"),
                            QStringLiteral("Contribuição Sindical"),
                            QStringLiteral("Outros")};

}  // namespace

bool OcorrenciaDoTipo(const QVariant& ocorrencia, int tipo) {
  const bool vazia = ocorrencia.isNull() || ocorrencia.toString().trimmed().isEmpty();
  if (tipo == 6) return vazia || ocorrencia.toInt() > 5;
  return !vazia && ocorrencia.toInt() == tipo;
}

TCadastroHistoricoFunc::TCadastroHistoricoFunc(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroHistoricoFunc"));
  cxComboBoxTipo = new QComboBox(this);
  cxComboBoxTipo->setObjectName(QStringLiteral("cxComboBoxTipo"));
  cxComboBoxTipo->addItems(kTipos);
  cxComboBoxTipo->setMinimumWidth(200);
  BotoesDoCabecalho()->addWidget(cxComboBoxTipo);
  CriaVisoes();
  VisaoDoCadastro() = m_visoes[0];
}

void TCadastroHistoricoFunc::CriaVisoes() {
  auto col = [](TVisaoDoCadastro& v, const char* campo, const QString& titulo,
                TEditorDaColuna editor = TEditorDaColuna::Texto, int largura = 120) -> TColunaDaVisao& {
    return v.Acrescenta(QString::fromLatin1(campo), titulo, editor, largura);
  };
  for (size_t i = 0; i < m_visoes.size(); ++i) m_visoes[i].Nome = QStringLiteral("cxGrid1DBTableView%1").arg(i + 1);

  TVisaoDoCadastro& ferias = m_visoes[0];
  col(ferias, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(ferias, "AQUISITIVO_INI", QStringLiteral("Aquisitivo Início"), TEditorDaColuna::Data);
  col(ferias, "AQUISITIVO_FIM", QStringLiteral("Aquisitivo Fim"), TEditorDaColuna::Data);
  col(ferias, "AFASTAMENTO_INI", QStringLiteral("Inicio Afastamento"), TEditorDaColuna::Data);
  col(ferias, "AFASTAMENTO_FIM", QStringLiteral("Fim do Afastamento"), TEditorDaColuna::Data);
  col(ferias, "RETORNO", QStringLiteral("Retorno"), TEditorDaColuna::Data);
  col(ferias, "FALTAS", QStringLiteral("Faltas"), TEditorDaColuna::Texto, 70);
  col(ferias, "DIASABONOPECUN", QStringLiteral("Dias Abono Pecuniario"), TEditorDaColuna::Texto, 130);
  col(ferias, "DIASDIREITO", QStringLiteral("Dias de Direito"), TEditorDaColuna::Texto, 100);

  TVisaoDoCadastro& afastamentos = m_visoes[1];
  col(afastamentos, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(afastamentos, "MOTIVO", QStringLiteral("Descricao do Motivo"), TEditorDaColuna::Texto, 300);
  col(afastamentos, "AFASTAMENTO_INI", QStringLiteral("Inicio Afastamento"), TEditorDaColuna::Data);
  col(afastamentos, "AFASTAMENTO_FIM", QStringLiteral("Fim do Afastamento"), TEditorDaColuna::Data);
  col(afastamentos, "RETORNO", QStringLiteral("Retorno"), TEditorDaColuna::Data);

  TVisaoDoCadastro& salario = m_visoes[2];
  col(salario, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(salario, "VALORANTERIOR", QStringLiteral("Valor Anterior"), TEditorDaColuna::Moeda);
  col(salario, "VALORNOVO", QStringLiteral("Valor Novo"), TEditorDaColuna::Moeda);
  col(salario, "DESCRICAONOVA", QStringLiteral("Mês-Hora-Dia"), TEditorDaColuna::Texto, 110);
  col(salario, "MOTIVO", QStringLiteral("Motivo"), TEditorDaColuna::Texto, 300);

  TVisaoDoCadastro& cargo = m_visoes[3];
  col(cargo, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(cargo, "DESCRICAOANTERIOR", QStringLiteral("Descrição Anterior"), TEditorDaColuna::Texto, 220);
  col(cargo, "DESCRICAONOVA", QStringLiteral("Descrição Nova"), TEditorDaColuna::Texto, 220);
  col(cargo, "MOTIVO", QStringLiteral("Motivo"), TEditorDaColuna::Texto, 300);

  TVisaoDoCadastro& sindical = m_visoes[4];
  col(sindical, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(sindical, "VALORNOVO", QStringLiteral("Valor"), TEditorDaColuna::Moeda);
  col(sindical, "DESCRICAONOVA", QStringLiteral("Guia Nº"), TEditorDaColuna::Texto, 140);
  col(sindical, "MOTIVO", QStringLiteral("Sindicato"), TEditorDaColuna::Texto, 300);

  TVisaoDoCadastro& outros = m_visoes[5];
  col(outros, "OCORRENCIA", QStringLiteral("Ocorrencia"), TEditorDaColuna::Escolhas, 170).Escolhas = {
      {QStringLiteral("1"), QStringLiteral("1 Ferias")},
      {QStringLiteral("2"), QStringLiteral("2 Afastamento")},
      {QStringLiteral("3"), QStringLiteral("3 Alteração Salarial")},
      {QStringLiteral("4"), QStringLiteral("4 Mudança de Cargo")},
      {QStringLiteral("5"), QStringLiteral("5 Contribuição Sindical")}};
  col(outros, "DATA", QStringLiteral("Data"), TEditorDaColuna::Data);
  col(outros, "VALORANTERIOR", QStringLiteral("Valor Anterior"), TEditorDaColuna::Moeda);
  col(outros, "VALORNOVO", QStringLiteral("Valor Novo"), TEditorDaColuna::Moeda);
  col(outros, "DESCRICAONOVA", QStringLiteral("Descrição Nova"), TEditorDaColuna::Texto, 220);
  col(outros, "MOTIVO", QStringLiteral("Motivo"), TEditorDaColuna::Texto, 300);
  for (TVisaoDoCadastro& v : m_visoes) AcrescentaAuditoria(v);
}

bool TCadastroHistoricoFunc::AbreTabelasDoModulo() {
  if (!ExisteDMDaEmpresa()) return false;
  TDMDaEmpresa& dm = DMDaEmpresa();
  TTabela& funcionarios = dm.TabelaCadFuncionarios();
  // The history was opened with the worker register: it is only filtered here.
  FiltraHistorico(funcionarios.Valor(QStringLiteral("IDFUNCIONARIO")));
  DefineTitulo(QStringLiteral("Historico de ") + funcionarios.Valor(QStringLiteral("CODIGO")).toString().trimmed() +
               QLatin1Char(' ') + funcionarios.Valor(QStringLiteral("NOME")).toString());
  return dm.TabelaCadFuncionarios2().Ativa();
}

TTabela* TCadastroHistoricoFunc::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadFuncionarios2(); }

TCursorDeDados* TCadastroHistoricoFunc::PesquisaDoCadastro() { return &DMDaEmpresa().TabelaPesquisaCadFuncionarios2(); }

void TCadastroHistoricoFunc::AposAbrir() {
  QPushButton* novo = mMaisNovoMeuBrowse->mBotaoNovo;
  disconnect(novo, &QPushButton::clicked, mMaisNovoMeuBrowse, nullptr);
  connect(novo, &QPushButton::clicked, this, &TCadastroHistoricoFunc::mBotaoNovoClick);
  connect(cxComboBoxTipo, &QComboBox::currentIndexChanged, this, &TCadastroHistoricoFunc::cxComboBoxTipoCloseUp);
  cxComboBoxTipoChange();
}

int TCadastroHistoricoFunc::TipoAtual() const { return cxComboBoxTipo->currentIndex() + 1; }

void TCadastroHistoricoFunc::cxComboBoxTipoChange() {
  const int tipo = TipoAtual();
  if (tipo < 1 || tipo > 6) return;
  mMaisNovoMeuBrowse->DefineVisao(m_visoes[static_cast<size_t>(tipo - 1)]);
  TFiltroDaGrade* filtro = mMaisNovoMeuBrowse->Filtro();
  if (!filtro) return;
  const int coluna = filtro->ColunaDoCampo(QStringLiteral("OCORRENCIA"));
  filtro->DefineCondicao([tipo, coluna](const TModeloDaTabela& modelo, int linha) {
    return coluna >= 0 && OcorrenciaDoTipo(modelo.ValorDaCelula(linha, coluna), tipo);
  });
}

void TCadastroHistoricoFunc::cxComboBoxTipoCloseUp() {
  TTabela& tabela = DMDaEmpresa().TabelaCadFuncionarios2();
  if (tabela.Ativa() && !tabela.EmInsercao() && !tabela.EmEdicao()) tabela.Reler();
  cxComboBoxTipoChange();
}

void TCadastroHistoricoFunc::mBotaoNovoClick() {
  TTabela& tabela = DMDaEmpresa().TabelaCadFuncionarios2();
  mMaisNovoMeuBrowse->Novo();
  const int tipo = TipoAtual();
  if (tipo > 5 || !(tabela.EmInsercao() || tabela.EmEdicao())) return;
  try {
    tabela.DefineValor(QStringLiteral("OCORRENCIA"), tipo);
  } catch (const std::exception& erro) {
    Mensagem(QString::fromStdString(erro.what()));
  }
}
