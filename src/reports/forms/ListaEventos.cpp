#include "reports/forms/ListaEventos.h"

#include <QLabel>
#include <QSpinBox>

#include "reports/TabelasDosRelatorios.h"
#include "reports/forms/ListaDepartamentos.h"
#include "reports/uDMRelatorios.h"

TListagemDeCadastro::TListagemDeCadastro(const QString& classe, TListagem listagem, QWidget* parent)
    : TFormularioDeRelatorio(classe, parent), m_listagem(listagem) {
  LabelPaginaInicial = new QLabel(QStringLiteral("Página Inicial:"), this);
  LabelPaginaInicial->setObjectName(QStringLiteral("LabelPaginaInicial"));
  mPaginaInicial = new QSpinBox(this);
  mPaginaInicial->setObjectName(QStringLiteral("mPaginaInicial"));
  mPaginaInicial->setRange(1, 99999);
  mPaginaInicial->setValue(1);
  LabelPaginaInicial->hide();
  mPaginaInicial->hide();
}

bool TListagemDeCadastro::AbreATabela() { return AbreTabelasDoRelatorio(std::nullopt); }

TEscolhasDaListagem TListagemDeCadastro::Escolhas() const {
  TEscolhasDaListagem e;
  e.Listagem = m_listagem;
  e.Titulo = Label5->text();
  e.Modelo = ModeloEscolhido();
  e.PaginaInicial = mPaginaInicial->value();
  return e;
}

TRelatorio* TListagemDeCadastro::Prepara(bool) {
  if (ModeloEscolhido().isEmpty()) return nullptr;
  return &TImpressaoDasListagens(DMRelatorios()).Prepara(Escolhas());
}

void TListagemDeCadastro::Termina() { TImpressaoDasListagens(DMRelatorios()).Termina(Escolhas()); }

TListagemDosEventos::TListagemDosEventos(QWidget* parent)
    : TListagemDeCadastro(QStringLiteral("TListagemDosEventos"), TListagem::Eventos, parent) {}

TListagemDosDepartamentos::TListagemDosDepartamentos(QWidget* parent)
    : TListagemDeCadastro(QStringLiteral("TListagemDosDepartamentos"), TListagem::Departamentos, parent) {
  Label6->setText(QStringLiteral(
      "Listagem dos departamentos cadastrados em ordem de código. Escolha o modelo e clique em Ok."));
}
