#pragma once

// "eSocial Mensageria": the log of what the programs generated and sent, one
// line per message row, newest current at opening. It is a record: nobody
// types over it or adds to it here; a line may be deleted after the question.
// From a line the sending form consults its lot's protocol again.

#include "esocial-sender/forms/FormEventoDoEnvio.h"

class TeSocialMensageria : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialMensageria(QWidget* parent = nullptr);

  // "Consultar Procolo Selecionado".
  void ConsultaProtocolo();

  QPushButton* JvTransparentButton2;

 protected:
  void AposAbrir() override;
  void AjustaVisao(TVisaoDoCadastro& visao) override;
};
